// wendrake-class: the teacher's tool for the class server. The connection is libpq's own
// (--server CONNINFO or the PG* variables), and a password only ever comes from libpq's
// password file, never from the command line, where other users could read it.
#include <iostream>
#include <map>
#include <string>

#include "tools/class/class_commands.h"

namespace {

constexpr char kUsage[] =
    "使い方: wendrake-class [--server 接続文字列] コマンド ...\n"
    "  init                                      スキーマと権限を作る\n"
    "  add-class クラス名                        クラスを作る\n"
    "  add-pupil クラス名 生徒名                 生徒のロールとパスワードを作る\n"
    "  add-teacher クラス名 先生名               クラスを読む先生のロールを作る\n"
    "  assign クラス名 レッスンファイル [--due 日付]  レッスンを課題に出す\n"
    "  report クラス名 [--since 日付] [--csv]    生徒ごとの成績\n"
    "パスワードは ~/.pgpass（または PGPASSFILE）に書きます。\n";

using Command = int (*)(CClassConnection&, const CommandWords&);

const std::map<std::string, Command> kCommands = {
    {"init", RunInit},          {"add-class", RunAddClass},
    {"add-pupil", RunAddPupil}, {"add-teacher", RunAddTeacher},
    {"assign", RunAssign},      {"report", RunReport},
};

}  // namespace

int main(int argc, char** argv) {
    CommandWords words(argv + 1, argv + argc);
    std::string server;
    if (words.size() >= 2 && words[0] == "--server") {
        server = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty() || words[0] == "--help") {
        (words.empty() ? std::cerr : std::cout) << kUsage;
        return words.empty() ? kExitUsage : kExitDone;
    }
    const auto command = kCommands.find(words[0]);
    if (command == kCommands.end()) {
        std::cerr << "wendrake-class: 知らないコマンドです: " << words[0] << "\n" << kUsage;
        return kExitUsage;
    }
    CClassConnection connection = CClassConnection::Open(server);
    if (!connection.IsOpen()) {
        std::cerr << "wendrake-class: " << ErrorText(connection.OpenError()) << "\n";
        return kExitRefused;
    }
    words.erase(words.begin());
    return command->second(connection, words);
}
