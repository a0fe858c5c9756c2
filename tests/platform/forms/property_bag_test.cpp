// Push buttons that a control library draws: their ProgID and saved properties.
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

namespace veldra_test {
namespace {

using namespace platform::forms;

TEST(PropertyBag, KeysWithoutCaseAndReplacedInPlace) {
    PropertyBag bag;
    bag.set("btype", std::int32_t{3});
    bag.set("tx", std::string("Save"));
    bag.set("BTYPE", std::int32_t{5});
    ASSERT_NE(bag.find("Btype"), nullptr);
    EXPECT_EQ(*bag.find("Btype"), PropertyValue(std::int32_t{5}));
    EXPECT_EQ(bag.entries().front().first, "btype"); // the first spelling and place stay
    EXPECT_EQ(bag.entries().size(), 2u);
    EXPECT_EQ(bag.find("hov"), nullptr);
}

class ButtonWindow : public Form {
public:
    ButtonWindow() : Form("frmButtons") {}
    void design() override {
        CommandButton& first = cmdArr.add(11);
        first.setProgId("Lumbra.MyButton");
        first.setSavedProperty("prelit", true);
    }
    ControlArray<CommandButton> cmdArr{this, "cmdArr"};
};

TEST(PropertyBag, ARunTimeCopyOfAButtonIsMadeByTheSameLibrary) {
    ButtonWindow w;
    CommandButton& copy = w.cmdArr.load(12);
    EXPECT_EQ(copy.progId(), "Lumbra.MyButton");
    EXPECT_EQ(copy.savedProperties(), w.cmdArr[11].savedProperties());
    // An unloaded window designs its buttons afresh.
    w.unload();
    EXPECT_EQ(w.cmdArr[11].progId(), "Lumbra.MyButton");
    EXPECT_EQ(w.cmdArr[11].savedProperties().entries().size(), 1u);
}

} // namespace
} // namespace veldra_test
