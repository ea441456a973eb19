#include "dialogs/pair_checks.h"

#include <algorithm>

#include "dialogs/character_name.h"
#include "dialogs/line_list_box.h"
#include "engine/base/typeable_text.h"
#include "platform/cp932_codec.h"
#include "platform/message_box.h"

namespace {

bool ListsHoldPair(const std::string& question, const std::string& answer,
                   const CLineListBox& questions, const CLineListBox& answers) {
    const int pairs = std::min(questions.GetCount(), answers.GetCount());
    for (int i = 0; i < pairs; ++i) {
        if (answers.GetLine(i) == answer && questions.GetLine(i) == question) {
            return true;
        }
    }
    return false;
}

bool AskYes(const QString& text) {
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

bool IsAnswerTypeable(const QString& answer) {
    for (const char32_t c : answer.toUcs4()) {
        if (!IsTypeableCharacter(c)) {
            AfxMessageBox(QStringLiteral("答えにキーで入力できない文字%1が含まれています。"
                                         "入力できるのは半角の英数字と記号、空白だけです。"
                                         "追加できません。")
                              .arg(QuotedCharacter(c)),
                          MB_ICONWARNING);
            return false;
        }
    }
    return true;
}

QString Cp932RefusalText(const QString& where, const QString& text) {
    const QList<uint> characters = text.toUcs4();
    const auto found = std::find_if(characters.begin(), characters.end(), [](uint c) {
        const auto character = static_cast<char32_t>(c);
        return !UnicodeToCp932(QString::fromUcs4(&character, 1));
    });
    const char32_t character = found == characters.end() ? U'\uFFFD' : *found;
    return QStringLiteral("%1の文字%2はシフトJISで表せません。")
        .arg(where, QuotedCharacter(character));
}

bool ConfirmPair(const std::string& question, const std::string& answer,
                 const CLineListBox& questions, const CLineListBox& answers) {
    if (ListsHoldPair(question, answer, questions, answers) &&
        !AskYes(
            QStringLiteral("同じ問題と答えの組がすでに登録されています。もう一度追加しますか？"))) {
        return false;
    }
    const bool edgeSpace = !answer.empty() && (answer.front() == ' ' || answer.back() == ' ');
    return !edgeSpace ||
           AskYes(QStringLiteral("答えの先頭か末尾に空白があります。見えない空白も入力しないと"
                                 "正解になりません。このまま追加しますか？"));
}
