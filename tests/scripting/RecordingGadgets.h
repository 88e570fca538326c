#pragma once

#include "scripting/GadgetView.h"
#include "scripting/ScriptControl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelrin::test {

// Script windows with views that remember what they were told: the controls alive, which
// aspects changed, where each control was put and which forms came to the front.
class RecordingGadgets : public GadgetFactory {
public:
    struct Record {
        ScriptControl* control;
        std::vector<GadgetAspect> updates;
        GadgetView* parent = nullptr;
        int activations = 0;
    };

    std::unique_ptr<GadgetView> create(ScriptControl& control) override {
        return std::make_unique<View>(*this, control);
    }
    ScreenSize screenSize() const override { return {1280, 1024}; }

    const std::vector<Record*>& views() const { return m_views; }
    // The control alive that shows text (its caption or text), or nullptr.
    ScriptControl* showing(const std::string& text) const {
        for (const Record* record : m_views) {
            if (record->control->Text() == text)
                return record->control;
        }
        return nullptr;
    }

private:
    class View : public GadgetView {
    public:
        View(RecordingGadgets& owner, ScriptControl& control)
            : m_owner(owner)
            , m_record{&control, {}} {
            owner.m_views.push_back(&m_record);
        }
        ~View() override { std::erase(m_owner.m_views, &m_record); }
        void setParent(GadgetView* parent) override { m_record.parent = parent; }
        void update(GadgetAspect aspect) override { m_record.updates.push_back(aspect); }
        void activate() override { ++m_record.activations; }

    private:
        RecordingGadgets& m_owner;
        Record m_record;
    };

    std::vector<Record*> m_views;
};

} // namespace kelrin::test
