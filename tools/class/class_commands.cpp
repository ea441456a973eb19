#include "tools/class/class_commands.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/class/class_report.h"
#include "engine/class/class_roster.h"
#include "engine/class/class_schema.h"
#include "tools/class/lesson_text.h"
#include "tools/class/report_table.h"

namespace {

// The command's words without the option and its value, and the value; an option given
// without a value is a usage error, told by usage.
std::optional<std::string> TakeOption(CommandWords& words, const std::string& option, bool& usage) {
    const auto found = std::find(words.begin(), words.end(), option);
    if (found == words.end()) {
        return std::nullopt;
    }
    if (found + 1 == words.end()) {
        usage = true;
        return std::nullopt;
    }
    std::string value = *(found + 1);
    words.erase(found, found + 2);
    return value;
}

bool TakeFlag(CommandWords& words, const std::string& flag) {
    const auto found = std::find(words.begin(), words.end(), flag);
    if (found == words.end()) {
        return false;
    }
    words.erase(found);
    return true;
}

int Usage(const std::string& form) {
    std::cerr << "使い方: wendrake-class " << form << "\n";
    return kExitUsage;
}

int Failed(const ClassError& error) {
    std::cerr << "wendrake-class: " << ErrorText(error) << "\n";
    return kExitRefused;
}

int PrintRole(const NewRole& made, const std::string& who, const std::string& role) {
    if (made.error) {
        return Failed(made.error);
    }
    if (made.password.empty()) {
        std::cout << who << "「" << role << "」をクラスに加えました（パスワードは前のままです）\n";
        return kExitDone;
    }
    std::cout << who << "「" << role << "」を作りました\n"
              << "パスワード: " << made.password << "\n"
              << "本人の ~/.pgpass に書く行:\n"
              << made.passwordFileLine << "\n";
    return kExitDone;
}

}  // namespace

std::string ErrorText(const ClassError& error) {
    switch (error.kind) {
        case ClassErrorKind::None:
            return {};
        case ClassErrorKind::NoLibrary:
            return "libpq を読み込めません（libpq5 パッケージが要ります）";
        case ClassErrorKind::Connection:
            return "サーバーにつながりません: " + error.message;
        case ClassErrorKind::Authentication:
            return "ログインを拒否されました: " + error.message;
        case ClassErrorKind::Rights:
            return "権限がありません: " + error.message;
        case ClassErrorKind::NoSuchClass:
            return "クラス「" + error.message + "」はありません";
        case ClassErrorKind::Refused:
            break;
    }
    return "サーバーが受け付けません: " + error.message;
}

int RunInit(CClassConnection& connection, const CommandWords& words) {
    if (!words.empty()) {
        return Usage("init");
    }
    const SchemaInitResult made = InitClassSchema(connection);
    switch (made.outcome) {
        case SchemaInit::Made:
            std::cout << "クラスのスキーマを作りました\n";
            return kExitDone;
        case SchemaInit::AlreadyThere:
            std::cout << "クラスのスキーマはもうあります\n";
            return kExitDone;
        case SchemaInit::Newer:
            std::cerr << "wendrake-class: このデータベースは新しい版のスキーマです\n";
            return kExitRefused;
        case SchemaInit::Failed:
            break;
    }
    return Failed(made.error);
}

int RunAddClass(CClassConnection& connection, const CommandWords& words) {
    if (words.size() != 1) {
        return Usage("add-class クラス名");
    }
    if (const ClassError error = AddClass(connection, words[0])) {
        return Failed(error);
    }
    std::cout << "クラス「" << words[0] << "」を作りました\n";
    return kExitDone;
}

int RunAddPupil(CClassConnection& connection, const CommandWords& words) {
    if (words.size() != 2) {
        return Usage("add-pupil クラス名 生徒名");
    }
    return PrintRole(AddPupil(connection, words[0], words[1]), "生徒", words[1]);
}

int RunAddTeacher(CClassConnection& connection, const CommandWords& words) {
    if (words.size() != 2) {
        return Usage("add-teacher クラス名 先生名");
    }
    return PrintRole(AddTeacher(connection, words[0], words[1]), "先生", words[1]);
}

int RunAssign(CClassConnection& connection, const CommandWords& given) {
    CommandWords words = given;
    bool usage = false;
    const std::optional<std::string> due = TakeOption(words, "--due", usage);
    if (usage || words.size() != 2) {
        return Usage("assign クラス名 レッスンファイル [--due 日付]");
    }
    const std::filesystem::path path = words[1];
    const LessonText lesson = ReadLessonText(path);
    if (!lesson.problem.empty()) {
        std::cerr << "wendrake-class: " << path.string() << ": " << lesson.problem << "\n";
        return kExitRefused;
    }
    const std::string name = path.filename().string();
    if (const ClassError error = AssignLesson(connection, words[0], name, lesson.text, due)) {
        return Failed(error);
    }
    std::cout << "クラス「" << words[0] << "」に「" << name << "」を出しました"
              << (due ? "（" + *due + "まで）" : "") << "\n";
    return kExitDone;
}

int RunReport(CClassConnection& connection, const CommandWords& given) {
    CommandWords words = given;
    bool usage = false;
    const std::optional<std::string> since = TakeOption(words, "--since", usage);
    const bool csv = TakeFlag(words, "--csv");
    if (usage || words.size() != 1) {
        return Usage("report クラス名 [--since 日付] [--csv]");
    }
    const ClassReport report = ReadClassReport(connection, words[0], since);
    if (report.error) {
        return Failed(report.error);
    }
    std::cout << (csv ? ReportCsv(report) : ReportTable(report));
    return kExitDone;
}
