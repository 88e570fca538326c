/*
 * Checks /set against options added to the interpreter's option table. SetUp adds Switch and
 * TITLE, and each records in ran whether it got on or off, the first word and the rest. Command
 * and option names are matched without regard to case, a value that is not allowed and an unknown
 * option each show an error, and adding an option a second time throws.
 */
#include "InterpreterFixture.h"

namespace kelrin::test {
namespace {

class SetOptionsTest : public InterpreterTest {
protected:
    void SetUp() override {
        InterpreterTest::SetUp();
        for (const char* option : {"Switch", "TITLE"})
            interpreter().Options().Add(option, [this, option](TVarInfo&, const SetValue& value) {
                ran.push_back(std::string(option) + (value.On ? " on [" : " off [") + value.Word +
                              "] [" + value.Rest + "]");
            });
    }
};

TEST_F(SetOptionsTest, GivesTheOptionItsValueOrSaysWhatIsWrong) {
    // TITLE accepts "My" and receives it as off, while SWITCH rejects "maybe". "/set logs on"
    // reports an unknown option, but "/set logs x" reports the allowed values. "/set" and "/set
    // on" do nothing and show nothing.
    for (const char* line :
         {"/set switch On", "/SET SWITCH off and more", "/set title My Client", "/set switch maybe",
          "/set logs on", "/set logs x", "/set", "/set  on"})
        interpreter().Execute("", line, false);
    EXPECT_EQ(ran, (Lines{"Switch on [On] []", "Switch off [off] [and more]",
                          "TITLE off [My] [Client]"}));
    EXPECT_EQ(
        shown(),
        (Lines{"13 clError Allowed values for SWITCH are \"ON\" and \"OFF\"", "0 clOutputFg -",
               "13 clError \"LOGS\" option not recognized", "0 clOutputFg -",
               "13 clError Allowed values for LOGS are \"ON\" and \"OFF\"", "0 clOutputFg -"}));
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(SetOptionsTest, AnOptionAddedTwiceIsRefused) {
    // "switch" clashes with Switch, so option names are compared without regard to case.
    EXPECT_THROW(interpreter().Options().Add("switch", {}), std::logic_error);
}

} // namespace
} // namespace kelrin::test
