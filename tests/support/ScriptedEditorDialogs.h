/*
 * Answers the editors' prompts in tests. Each ask method records the question in asked, or the
 * request in fileRequests, and pops its reply from its own queue, with no nested loop or hook run
 * in between. showError only appends to errors.
 */
#pragma once

#include "interpreter/EditorDialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace kelrin::test {

// Answers the editors' prompts from queues, as a user would, and records every question as
// "title|text" (with "|proposed" for text prompts). An empty queue cancels text prompts and
// file dialogs and takes a question's default button.
class ScriptedEditorDialogs : public virtual EditorDialogs {
public:
    std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                       const std::string& proposed) override {
        asked.push_back(title + "|" + prompt + "|" + proposed);
        // A queued empty optional cancels this one prompt while later answers stay queued.
        return next(texts, std::optional<std::string>());
    }
    bool askYesNo(const std::string& title, const std::string& question,
                  bool yesIsDefault) override {
        asked.push_back(title + "|" + question);
        return next(yesNo, yesIsDefault);
    }
    DialogAnswer askYesNoCancel(const std::string& title, const std::string& question) override {
        asked.push_back(title + "|" + question);
        return next(yesNoCancel, DialogAnswer::Cancel);
    }
    std::optional<std::filesystem::path> askOpenFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        // Open and save dialogs share fileRequests but take their answers from separate queues.
        return next(openFiles, std::optional<std::filesystem::path>());
    }
    std::optional<std::filesystem::path> askSaveFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        return next(saveFiles, std::optional<std::filesystem::path>());
    }
    void showError(const std::string& text) override { errors.push_back(text); }

    std::deque<std::optional<std::string>> texts;
    std::deque<bool> yesNo;
    std::deque<DialogAnswer> yesNoCancel;
    std::deque<std::optional<std::filesystem::path>> openFiles;
    std::deque<std::optional<std::filesystem::path>> saveFiles;

    std::vector<std::string> asked;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> errors;

private:
    template <class Answer, class Fallback>
    static Answer next(std::deque<Answer>& queue, Fallback fallback) {
        // The fallback is converted to Answer on return; a non-empty queue is consumed front
        // first.
        if (queue.empty())
            return fallback;
        Answer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

} // namespace kelrin::test
