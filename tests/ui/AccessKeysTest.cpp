/*
 * Checks WithAccessKey, which puts an ampersand before the letter that becomes a caption's access
 * key, against whole menus. One set of used keys runs through a menu's captions in order, so later
 * entries must avoid the keys earlier ones took.
 */
#include "platform/qt/AccessKeys.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tw {
namespace {

// Each case marks one menu's captions in order.
TEST(AccessKeysTest, EachEntryOfAMenuGetsAKeyOfItsOwn)
{
    struct Case {
        const char* name;
        QStringList captions;
        QStringList marked;
    };
    const Case cases[] = {
        {"Initials", {"File", "Edit", "View"}, {"&File", "&Edit", "&View"}},
        {"TakenInitialMovesToTheNextWord", {"Save", "Save As"}, {"&Save", "Save &As"}},
        {"NoFreeInitialTakesAnotherLetter", {"Print", "Pert", "P"}, {"&Print", "P&ert", "P"}},
        {"CaseDoesNotMatter", {"open", "Open"}, {"&open", "O&pen"}},
        {"AmpersandStaysVisible", {"Save & Exit"}, {"&Save && Exit"}},
        {"DigitsServeToo", {"1 Day", "Day"}, {"&1 Day", "&Day"}},
        {"NoLetterNoKey", {"-"}, {"-"}},
    };
    for (const Case& c : cases) {
        // A fresh set for each case, since each case is a separate menu.
        QSet<QChar> used;
        QStringList marked;
        for (const QString& caption : c.captions) marked << WithAccessKey(caption, used);
        EXPECT_EQ(c.marked, marked) << c.name;
    }
}

}  // namespace
}  // namespace tw
