// An edit box of the question editor never takes a line break, however text comes in.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "dialogs/single_line_validator.h"

namespace {

struct PasteCase {
    const char* name;
    const char* before;
    int cursor;
    const char* pasted;
    const char* after;
};

void PrintTo(const PasteCase& row, std::ostream* out) {
    *out << row.name;
}

class SingleLinePaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(SingleLinePaste, KeepsThePastedTextUpToItsFirstLineBreak) {
    const PasteCase& row = GetParam();
    QLineEdit edit;
    edit.setValidator(new SingleLineValidator(&edit));
    edit.setText(QString::fromUtf8(row.before));
    edit.setCursorPosition(row.cursor);
    QApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
    edit.paste();
    EXPECT_EQ(edit.text(), QString::fromUtf8(row.after));
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, SingleLinePaste,
    ::testing::Values(PasteCase{"OneLine", "ab", 1, "XY", "aXYb"},
                      PasteCase{"LfIntoEmpty", "", 0, "first\nsecond", "first"},
                      PasteCase{"CrLfInTheMiddle", "hello world", 5, "X\r\nY\r\n", "helloX world"},
                      PasteCase{"BreakFirst", "ab", 2, "\nzz", "ab"}),
    [](const auto& info) { return info.param.name; });

TEST(SingleLine, SetTextKeepsTheFirstLine) {
    QLineEdit edit;
    edit.setValidator(new SingleLineValidator(&edit));
    edit.setText(QStringLiteral("q1\na1"));
    EXPECT_EQ(edit.text(), QStringLiteral("q1"));
}

}  // namespace
