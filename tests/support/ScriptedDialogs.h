/*
 * Stands in for the user's dialogs. Each Ask method records the question, runs the one-off
 * whileAsking hook inside a NestedLoop, then pops the answer from its own queue, falling back to
 * cancel or the default when the queue is empty. ShowError and ShowMessage only record, into
 * errors and asked, without running the hook or taking answers.
 */
#pragma once

#include "base/NestedLoop.h"
#include "ui/Dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelrin::test {

// Answers prompts from queues, as a user would, and records every question as "title|text"
// (with "|proposed" for text prompts). An empty queue cancels text prompts, file and colour
// dialogs and takes a question's default button.
class ScriptedDialogs : public Dialogs {
public:
    std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                       const std::string& proposed) override {
        asked.push_back(title + "|" + prompt + "|" + proposed);
        runWhileAsking();
        // A queued empty optional cancels this one prompt while later answers stay queued.
        return next(texts, std::optional<std::string>());
    }
    bool AskYesNo(const std::string& title, const std::string& question,
                  bool yesIsDefault) override {
        asked.push_back(title + "|" + question);
        runWhileAsking();
        return next(yesNo, yesIsDefault);
    }
    TModalResult AskYesNoCancel(const std::string& title, const std::string& question) override {
        asked.push_back(title + "|" + question);
        runWhileAsking();
        return next(yesNoCancel, TModalResult::mrCancel);
    }
    std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions& request) override {
        fileRequests.push_back(request);
        runWhileAsking();
        return next(openFiles, std::optional<std::filesystem::path>());
    }
    std::optional<std::filesystem::path> SaveFileName(const FileDialogOptions& request) override {
        fileRequests.push_back(request);
        runWhileAsking();
        return next(saveFiles, std::optional<std::filesystem::path>());
    }
    std::optional<TColor> PickColor() override {
        asked.push_back("colour");
        runWhileAsking();
        return next(colors, std::optional<TColor>());
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowMessage(const std::string& title, const std::string& text) override {
        asked.push_back(title + "|" + text);
    }
    std::optional<std::filesystem::path> AskFolder(const std::filesystem::path& start) override {
        asked.push_back("folder|" + start.string());
        runWhileAsking();
        return next(folders, std::optional<std::filesystem::path>());
    }

    std::deque<std::optional<std::string>> texts;
    std::deque<bool> yesNo;
    std::deque<TModalResult> yesNoCancel;
    std::deque<std::optional<std::filesystem::path>> openFiles;
    std::deque<std::optional<std::filesystem::path>> saveFiles;
    std::deque<std::optional<TColor>> colors;
    std::deque<std::optional<std::filesystem::path>> folders;

    // Runs once, inside the next dialog, as the loop a real dialog runs would.
    std::function<void()> whileAsking;

    std::vector<std::string> asked;
    // File requests are kept here in full rather than in asked.
    std::vector<FileDialogOptions> fileRequests;
    std::vector<std::string> errors;

private:
    void runWhileAsking() {
        if (!whileAsking)
            return;
        // The NestedLoop stays alive while the hook runs, so FakeReactor::runPending() holds back
        // outer-loop calls as it would under a real modal dialog.
        const NestedLoop dialogLoop;
        // exchange() clears the hook before calling it, so it runs only once and may install a new
        // hook for the next dialog.
        std::exchange(whileAsking, nullptr)();
    }

    template <class Answer, class Fallback>
    static Answer next(std::deque<Answer>& queue, Fallback fallback) {
        // Fallback converts to Answer, so yesIsDefault or an empty optional serves as the
        // empty-queue answer.
        if (queue.empty())
            return fallback;
        Answer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

} // namespace kelrin::test
