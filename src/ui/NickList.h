#pragma once

#include "base/HashIgnoreCase.h"
#include "ui/NickListEntry.h"
#include "ui/NickListView.h"
#include "ui/NickRows.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kelrin {

// The members of a channel in the order of SortNickList, with the selection, the focused
// entry and the top row of the list's picture. Each change inserts, moves or removes one
// row in place and tells the view, so that a channel of any size never re-sorts or redraws
// all of it. Members are found by nick without regard to ASCII case; one nick has at most
// one entry.
class NickList {
public:
    NickList() = default;
    NickList(const NickList&) = delete;
    NickList& operator=(const NickList&) = delete;

    // After every change, once the view has been told.
    std::function<void(const NickListChange& change)> OnChanged;

    void SetView(NickListView* view) { m_view = view; }
    // The colour every new member's item starts with.
    void SetItemColor(TColor color) { m_itemColor = color; }

    std::size_t Count() const { return m_rows.size(); }
    const NickListEntry& At(std::size_t row) const { return m_rows.at(row); }
    std::string DisplayText(std::size_t row) const { return At(row).DisplayText(); }
    const NickListEntry* Find(std::string_view nick) const;
    std::size_t RowOf(const NickListEntry& entry) const { return m_rows.rowOf(entry); }
    // The first row, in order, whose entry satisfies the test.
    std::optional<std::size_t> FindRow(const std::function<bool(const NickListEntry&)>& test) const;
    void ForEach(const std::function<void(const NickListEntry&)>& visit) const;

    // A member who joined: shown by the bare nick. Nothing when the nick is listed already.
    const NickListEntry* Add(std::string_view nick, std::string_view address, bool ignored,
                             bool notify);
    // One NAMES reply. The first reply of a listing clears the list. Every status symbol in
    // front of a word sets its status and is removed from the nick (servers with
    // multi-prefix send several); the entry shows the highest status's symbol, or the
    // word's first symbol when the server announced none of them. A nick listed already
    // takes the reply's status.
    void AddNames(std::string_view words, const TPrefixChars& prefixes);
    // The end of a listing: the next reply starts a new one.
    void EndNames();
    bool Listing() const { return m_listing; }

    // Sets or clears a status; the entry shows the highest status held, or the bare nick
    // when none is left. A status whose symbol is unknown gives nothing to show, and adding
    // it leaves the entry as it was; Member, which everyone holds, changes nothing. False
    // when the nick is not listed.
    bool SetStatus(std::string_view nick, NickStatus status, bool adding,
                   const TPrefixChars& prefixes);
    // The entry keeps its symbol and takes the new nick. An entry already listed under the
    // new nick is removed first. False when the old nick is not listed.
    bool Rename(std::string_view oldNick, std::string_view newNick);
    bool Remove(std::string_view nick);
    void Clear();

    // Rows in order.
    std::vector<std::size_t> Selected() const;
    bool IsSelected(std::size_t row) const { return m_selected.contains(&At(row)); }
    void Select(std::size_t row);
    void Deselect(std::size_t row);
    void ClearSelection();
    std::optional<std::size_t> Focused() const;
    void SetFocused(std::optional<std::size_t> row);
    std::size_t TopRow() const { return m_topRow; }
    void SetTopRow(std::size_t row) { m_topRow = row; }

private:
    struct NickHash : HashIgnoreCase {
        using HashIgnoreCase::operator();
        std::size_t operator()(const NickListEntry* entry) const {
            return (*this)(std::string_view(entry->Item.Nick));
        }
    };
    struct NickEqual {
        using is_transparent = void;
        static std::string_view nick(const NickListEntry* entry) { return entry->Item.Nick; }
        static std::string_view nick(std::string_view text) { return text; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return equalsIgnoreCase(nick(a), nick(b));
        }
    };

    NickListEntry* find(std::string_view nick) const;
    void addName(std::string_view word, const TPrefixChars& prefixes);
    void insert(std::unique_ptr<NickListEntry> entry);
    void removeRow(std::size_t row);
    // Gives the entry a new symbol or nick, moving it to its new place.
    void reshow(NickListEntry& entry, char prefix, std::string_view nick);
    void changing(const NickListChange& change);
    void changed(const NickListChange& change);
    void keepTopRow();

    NickRows m_rows;
    std::unordered_set<NickListEntry*, NickHash, NickEqual> m_byNick;
    std::unordered_set<const NickListEntry*> m_selected;
    const NickListEntry* m_focused = nullptr;
    std::size_t m_topRow = 0;
    bool m_listing = false;
    TColor m_itemColor = 0;
    NickListView* m_view = nullptr;
};

} // namespace kelrin
