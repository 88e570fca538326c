#pragma once

#include "scripting/GadgetView.h"

namespace kelrin::test {

// Script windows that show nothing, for measuring what the logic costs.
class NullGadgets : public GadgetFactory {
public:
    std::unique_ptr<GadgetView> create(ScriptControl&) override { return std::make_unique<Null>(); }
    ScreenSize screenSize() const override { return {1024, 768}; }

private:
    struct Null : GadgetView {
        void setParent(GadgetView*) override {}
        void update(GadgetAspect) override {}
        void activate() override {}
    };
};

} // namespace kelrin::test
