#include <gtest/gtest.h>

#include "tests/class/class_server_fixture.h"

namespace {

struct NameCase {
    const char* name;
    const char* text;
};

// Each would break a statement that pasted it in, or be changed by quoting done by hand.
const NameCase kNames[] = {
    {"quotes", "o'brien \"the\" `third`"},
    {"semicolon", "x'; DROP TABLE games; --"},
    {"backslashes", "back\\slash\\'\\"},
    {"dollar quote", "$$; SELECT 1; $$"},
    {"japanese with a full-width space", "山田\u3000太郎"},
    {"percent and braces", "%I %L {1} \\x41"},
};

class NamesTest : public ClassServerTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamesTest, ClassPupilAndLessonKeepTheirText) {
    const std::string text = GetParam().text;
    const std::string lessonText = "# " + text + "\r\n" + text + "\r\nabc\\n;'\r\n";
    ASSERT_FALSE(AddClass(*m_admin, text));
    // The pupil's role is named by the text itself, and logs in by it.
    CClassConnection pupil = Pupil(text, text);
    ASSERT_TRUE(pupil.IsOpen()) << pupil.OpenError().message;
    ASSERT_FALSE(AssignLesson(*m_admin, text, text, lessonText, "2027-01-31"));

    QueryRows seen = pupil.Query(
        "SELECT c.name, p.role, a.lesson, a.body, a.due::text, current_user::text"
        " FROM classes c JOIN pupils p USING (class_id) JOIN assignments a USING (class_id)");
    ASSERT_FALSE(seen.error) << seen.error.message;
    ASSERT_EQ(seen.rows.size(), 1u);
    const std::vector<std::optional<std::string>> expected = {
        text, text, text, lessonText, std::string("2027-01-31"), text};
    EXPECT_EQ(seen.rows[0], expected);
    EXPECT_EQ(Value("SELECT count(*) FROM games"), "0");
}

INSTANTIATE_TEST_SUITE_P(Texts, NamesTest, ::testing::ValuesIn(kNames), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

TEST(PasswordTest, PasswordsAreLongFreshAndNeedNoEscaping) {
    const std::string first = GeneratePassword();
    EXPECT_EQ(first.size(), 24u);
    EXPECT_NE(first, GeneratePassword());
    EXPECT_EQ(first.find_first_of(":\\ '\"$"), std::string::npos);
    EXPECT_EQ(PasswordFileField("a:b\\c"), "a\\:b\\\\c");
}

}  // namespace
