#include "dialogs/problem_list_model.h"

#include <string_view>

#include "dialogs/character_name.h"
#include "platform/text_codec.h"

namespace {

// The longest sequence of either encoding that one character takes.
constexpr std::size_t kLongestCharacter = 4;

}  // namespace

ProblemListModel::ProblemListModel(std::vector<std::string> lines, TextEncoding encoding,
                                   std::vector<QuestionProblem> problems, QObject* parent)
    : QAbstractListModel(parent),
      m_lines(std::move(lines)),
      m_encoding(encoding),
      m_problems(std::move(problems)) {}

int ProblemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_problems.size());
}

QVariant ProblemListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return RowText(m_problems[static_cast<std::size_t>(index.row())]);
}

QString ProblemListModel::RowText(const QuestionProblem& problem) const {
    const QString line = QString::number(problem.line);
    switch (problem.kind) {
        case ProblemKind::EmptyQuestion:
            return QStringLiteral("%1行目: 問題の行が空です").arg(line);
        case ProblemKind::EmptyAnswer:
            return QStringLiteral("%1行目: 答えの行が空です（Enter だけで正解になります）")
                .arg(line);
        case ProblemKind::UntypeableAnswer: {
            const std::string_view answer = m_lines[problem.line - 1];
            const QList<uint> characters =
                DecodeText(answer.substr(problem.offset, kLongestCharacter), m_encoding).toUcs4();
            const char32_t first = characters.isEmpty() ? U'\uFFFD' : characters.front();
            return QStringLiteral(
                       "%1行目: 答えにキーで入力できない文字%2があります"
                       "（この組は出題されません）")
                .arg(line, QuotedCharacter(first));
        }
        case ProblemKind::DuplicatePair:
            return QStringLiteral("%1行目: %2行目と同じ問題と答えの組です")
                .arg(line, QString::number(problem.other));
        case ProblemKind::UnpairedLastLine:
            return QStringLiteral("%1行目: 最後の行に対になる答えの行がありません").arg(line);
        case ProblemKind::BeyondGameLines:
            return QStringLiteral(
                       "%1行目から: %2行はゲームで出題されません"
                       "（ゲームが読むのは最初の1000行だけです）")
                .arg(line, QString::number(problem.other));
        case ProblemKind::NoKanaLine:
            return QStringLiteral("%1行目: 答えをかなで読めません（かな入力では出題されません）")
                .arg(line);
    }
    return {};
}
