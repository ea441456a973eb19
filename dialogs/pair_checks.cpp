#include "dialogs/pair_checks.h"

#include <algorithm>

#include "dialogs/character_name.h"
#include "dialogs/line_list_box.h"
#include "engine/typeable_text.h"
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
