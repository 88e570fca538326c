#pragma once

#include "scripting/GadgetView.h"

namespace kelrin {

// Script windows without pixels: each control keeps what it holds in its logic object, which
// scripts read and change as in the windowed client; nothing is drawn.
class TextGadgets : public GadgetFactory {
public:
    std::unique_ptr<GadgetView> create(ScriptControl&) override {
        return std::make_unique<HiddenGadget>();
    }
    ScreenSize screenSize() const override { return {1024, 768}; }

private:
    class HiddenGadget : public GadgetView {
    public:
        void setParent(GadgetView*) override {}
        void update(GadgetAspect) override {}
        void activate() override {}
    };
};

} // namespace kelrin
