#include "FakeServerMain.h"

#include "ui/TChildForm.h"

namespace kelrin::test {

void FakeServerMain::ChildWindowAdded(TKelrinForm&, TChildForm& window) {
    calls.push_back("Added " + window.WindowName());
}

} // namespace kelrin::test
