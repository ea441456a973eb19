// Qt's own options leave the program's parsing with their values; everything else, and
// everything after "--", stays for it.
#include <QStringList>

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// The arguments come without the program's name, and kept lists those that must remain, in their
// order.
struct QtOptionsCase {
    const char* name;
    QStringList arguments;
    QStringList kept;
};

// The fixture is empty because it only carries the case to the test body.
class QtOptionsTest : public ::testing::TestWithParam<QtOptionsCase> {};

const QString kProgram = QStringLiteral("wendrake");

}  // namespace

// The program's name is put before both lists, so the test also shows that the first argument
// comes through untouched. For "-platform offscreen doc.txt" the option goes together with the
// word after it, and "wendrake doc.txt" remains.
TEST_P(QtOptionsTest, LeavesTheProgramsOwn) {
    EXPECT_EQ(WithoutQtOptions(QStringList{kProgram} + GetParam().arguments),
              QStringList{kProgram} + GetParam().kept);
}

// The cases separate three forms: a value in the next word, a value after "=", which takes no
// further word, and a flag such as -reverse, after which the next argument stays. Names must match
// in full, so -platforms is kept. The function at the end gives each test its case's name, which
// must therefore be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Arguments, QtOptionsTest,
    ::testing::Values(
        QtOptionsCase{
            "OptionWithItsValue",
            {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("doc.txt")},
            {QStringLiteral("doc.txt")}},
        QtOptionsCase{"TwoDashes",
                      {QStringLiteral("--display"), QStringLiteral(":1"), QStringLiteral("-d"),
                       QStringLiteral("data")},
                      {QStringLiteral("-d"), QStringLiteral("data")}},
        QtOptionsCase{"WithEquals",
                      {QStringLiteral("-style=fusion"), QStringLiteral("--stylesheet=a.qss"),
                       QStringLiteral("--data-dir=x")},
                      {QStringLiteral("--data-dir=x")}},
        QtOptionsCase{"Flags",
                      {QStringLiteral("-reverse"), QStringLiteral("--version")},
                      {QStringLiteral("--version")}},
        // -geometry takes the next word even when it looks like one of the program's.
        QtOptionsCase{"ValueThatLooksLikeAnOption",
                      {QStringLiteral("-geometry"), QStringLiteral("--help")},
                      {}},
        QtOptionsCase{"AfterTheEndOfOptions",
                      {QStringLiteral("--"), QStringLiteral("-platform"), QStringLiteral("x")},
                      {QStringLiteral("--"), QStringLiteral("-platform"), QStringLiteral("x")}},
        QtOptionsCase{
            "NamesThatOnlyBeginLikeQts",
            {QStringLiteral("-platforms"), QStringLiteral("-styles=x"), QStringLiteral("platform")},
            {QStringLiteral("-platforms"), QStringLiteral("-styles=x"),
             QStringLiteral("platform")}}),
    [](const auto& info) { return std::string(info.param.name); });
