#include "dialogs/text_import_dlg.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "dialogs/imported_pair_model.h"
#include "dialogs/missing_dictionary_text.h"
#include "dialogs/pair_checks.h"
#include "dialogs/text_reading_worker.h"
#include "engine/base/question_file.h"
#include "engine/reading/reading_generator.h"
#include "engine/reading/sentence_cutter.h"
#include "platform/message_box.h"
#include "platform/point_font.h"
#include "platform/text_codec.h"
#include "res/question_line.h"

namespace {

// Qt lays a line out whole at every key typed in it, and a whole document when it is set: the
// box holds no more than it lays out quickly.
constexpr qsizetype kBoxChars = 1000000;
constexpr std::size_t kBoxLineBytes = 30000;

struct BoxText {
    QString text;
    bool shortened = false;
    bool broken = false;
};

// The text as the box can hold it: no more than room characters, and long lines broken, at a
// sentence end where there is one in reach.
BoxText FitForBox(const QString& text, qsizetype room) {
    BoxText fitted{text.left(std::max<qsizetype>(room, 0))};
    fitted.shortened = fitted.text.size() < text.size();
    if (fitted.shortened && !fitted.text.isEmpty() && fitted.text.back().isHighSurrogate()) {
        fitted.text.chop(1);
    }
    const QByteArray utf8 = fitted.text.toUtf8();
    const std::string broken = BreakLongLines(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), kBoxLineBytes);
    fitted.broken = broken.size() != static_cast<std::size_t>(utf8.size());
    if (fitted.broken) {
        fitted.text = QString::fromStdString(broken);
    }
    return fitted;
}

// What the window says of a text the box could not hold as it was; empty when it could.
QString FittedNote(const BoxText& fitted, const QString& kept) {
    QString note;
    if (fitted.shortened) {
        note = QStringLiteral("文章が長いため、最初の%1文字だけを%2。")
                   .arg(fitted.text.size())
                   .arg(kept);
    }
    if (fitted.broken) {
        note += QStringLiteral("長い行は途中で改行しました。");
    }
    return note;
}

// The window's text box: a paste or a drop longer than the box holds is fitted to it, and
// the window told.
class CTextBox : public QPlainTextEdit {
  public:
    CTextBox(QWidget* parent, std::function<void(const QString&)> onFitted)
        : QPlainTextEdit(parent), m_onFitted(std::move(onFitted)) {}

  protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (source == nullptr || !source->hasText()) {
            return;
        }
        const qsizetype kept =
            document()->characterCount() - 1 - textCursor().selectedText().size();
        const BoxText fitted = FitForBox(source->text(), kBoxChars - kept);
        insertPlainText(fitted.text);
        const QString note = FittedNote(fitted, QStringLiteral("貼り付けました"));
        if (!note.isEmpty()) {
            m_onFitted(note);
        }
    }

  private:
    std::function<void(const QString&)> m_onFitted;
};

QString ReadTextFile(const std::filesystem::path& path, bool& failed) {
    QuestionLoad load = LoadQuestionLines(path, kUnlimitedLines);
    failed = load.status != LoadStatus::Ok;
    QString text;
    for (const std::string& line : load.lines) {
        text += DecodeText(line, load.encoding);
        text += QLatin1Char('\n');
    }
    return text;
}

}  // namespace

CTextImportDlg::CTextImportDlg(QWidget* parent, GamePaths paths,
                               std::filesystem::path readingDictionary,
                               const std::string& readingLibrary, SentenceReaderMaker makeReader)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_paths(std::move(paths)),
      m_dictionary(std::move(readingDictionary)) {
    setWindowTitle(QStringLiteral("文章から問題を作る"));
    setFont(CreatePointFont(90, QStringLiteral("ＭＳ Ｐゴシック")));
    CreateControls();
    resize(640, 520);
    if (const TaggerState state = CReadingGenerator(m_dictionary, readingLibrary).Open();
        state != TaggerState::Ready) {
        ShowMissingReading(state);
        return;
    }
    if (!makeReader) {
        makeReader = [dictionary = m_dictionary, readingLibrary]() -> SentenceReader {
            auto generator = std::make_shared<CReadingGenerator>(dictionary, readingLibrary);
            return [generator](std::string_view text) { return generator->GenerateUtf8(text); };
        };
    }
    m_worker = std::make_unique<CTextReadingWorker>(
        *this, std::move(makeReader),
        CreatePointFont(kQuestionPoints, QString::fromUtf8(kQuestionFace)), kQuestionLineWidth);
}

CTextImportDlg::~CTextImportDlg() = default;

void CTextImportDlg::CreateControls() {
    m_editText = new CTextBox(this, [this](const QString& note) { m_staticStatus->setText(note); });
    m_editText->setObjectName(QStringLiteral("IDC_TEXT_EDIT"));
    m_editText->setPlaceholderText(QStringLiteral("ここに文章を貼り付けてください"));
    m_btnOpen = new QPushButton(QStringLiteral("ファイルを開く(&O)..."), this);
    m_btnOpen->setObjectName(QStringLiteral("IDC_OPEN_BUTTON"));
    m_btnRead = new QPushButton(QStringLiteral("問題を作る(&M)"), this);
    m_btnRead->setObjectName(QStringLiteral("IDC_READ_BUTTON"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("IDC_TEXT_PROGRESS"));
    m_btnCancel = new QPushButton(QStringLiteral("中止(&C)"), this);
    m_btnCancel->setObjectName(QStringLiteral("IDC_CANCEL_BUTTON"));
    m_staticStatus = new QLabel(this);
    m_staticStatus->setObjectName(QStringLiteral("IDC_TEXT_STATUS"));
    m_staticStatus->setWordWrap(true);
    m_pairs = new ImportedPairModel(this);
    m_tablePairs = new QTableView(this);
    m_tablePairs->setObjectName(QStringLiteral("IDC_PAIR_TABLE"));
    m_tablePairs->setModel(m_pairs);
    m_tablePairs->horizontalHeader()->setSectionResizeMode(ImportedPairModel::QuestionColumn,
                                                           QHeaderView::Stretch);
    m_tablePairs->horizontalHeader()->setSectionResizeMode(ImportedPairModel::AnswerColumn,
                                                           QHeaderView::Stretch);
    // Wide enough for the longest note; sized from the contents, the column would measure
    // every row.
    m_tablePairs->horizontalHeader()->resizeSection(
        ImportedPairModel::NoteColumn,
        m_tablePairs->fontMetrics().horizontalAdvance(KanaRefusedNote()) +
            m_tablePairs->fontMetrics().averageCharWidth() * 3);
    // Rows of one line each: sizing them from their contents would measure every row.
    m_tablePairs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_btnAdd = new QPushButton(QStringLiteral("追加(&A)"), this);
    m_btnAdd->setObjectName(QStringLiteral("IDC_ADD_BUTTON"));
    m_btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    m_btnClose->setObjectName(QStringLiteral("IDC_CLOSE_BUTTON"));
    for (QPushButton* button : {m_btnOpen, m_btnRead, m_btnCancel, m_btnAdd, m_btnClose}) {
        button->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editText, 1);
    auto* readRow = new QHBoxLayout;
    readRow->addWidget(m_btnOpen);
    readRow->addWidget(m_btnRead);
    readRow->addWidget(m_progress, 1);
    readRow->addWidget(m_btnCancel);
    layout->addLayout(readRow);
    layout->addWidget(m_staticStatus);
    layout->addWidget(m_tablePairs, 2);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(m_btnAdd);
    addRow->addWidget(m_btnClose);
    layout->addLayout(addRow);
    ShowBusy(false);

    connect(m_btnOpen, &QPushButton::clicked, this, &CTextImportDlg::OnOpenButton);
    connect(m_btnRead, &QPushButton::clicked, this, &CTextImportDlg::OnReadButton);
    connect(m_btnCancel, &QPushButton::clicked, this, &CTextImportDlg::OnCancelButton);
    connect(m_btnAdd, &QPushButton::clicked, this, &CTextImportDlg::OnAddButton);
    connect(m_btnClose, &QPushButton::clicked, this, [this] { done(IDOK); });
}

void CTextImportDlg::ShowMissingReading(TaggerState state) {
    m_staticStatus->setText(MissingReadingText(state));
    for (QWidget* content : std::initializer_list<QWidget*>{
             m_editText, m_btnOpen, m_btnRead, m_progress, m_btnCancel, m_tablePairs, m_btnAdd}) {
        content->hide();
    }
}

int CTextImportDlg::DoModal() {
    return exec();
}

void CTextImportDlg::ShowBusy(bool busy) {
    m_progress->setVisible(busy);
    m_btnCancel->setVisible(busy);
    m_btnOpen->setEnabled(!busy);
    m_btnRead->setEnabled(!busy);
    m_btnAdd->setEnabled(!busy);
    m_editText->setReadOnly(busy);
}

void CTextImportDlg::OnOpenButton() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("ファイルを開く"), QString(),
        QStringLiteral("テキスト ファイル (*.txt);;すべてのファイル (*)"));
    if (!path.isEmpty()) {
        OpenFile(path.toStdString());
    }
}

void CTextImportDlg::OpenFile(const std::filesystem::path& path) {
    if (!m_worker) {
        return;
    }
    // The file is read on the worker's thread too: it may be long, or on a slow disk.
    StartReading([this, path] {
        bool failed = false;
        QString text = ReadTextFile(path, failed);
        if (failed) {
            QMetaObject::invokeMethod(
                this,
                [] {
                    AfxMessageBox(QStringLiteral("ファイルを読み込めませんでした。"),
                                  MB_ICONWARNING);
                },
                Qt::QueuedConnection);
        }
        return text;
    });
}

void CTextImportDlg::OnReadButton() {
    if (m_worker) {
        StartReading([text = m_editText->toPlainText()] { return text; });
    }
}

void CTextImportDlg::StartReading(std::function<QString()> source) {
    ShowBusy(true);
    m_progress->setRange(0, 0);
    m_staticStatus->setText(QStringLiteral("読み取っています..."));
    m_worker->Start(
        std::move(source),
        [this](int done, int total) {
            m_progress->setRange(0, total);
            m_progress->setValue(done);
        },
        [this](const QString& text, std::vector<ImportedPair> pairs, bool cancelled) {
            QString note;
            if (m_editText->toPlainText() != text) {
                const BoxText fitted = FitForBox(text, kBoxChars);
                m_editText->setPlainText(fitted.text);
                note = FittedNote(fitted, QStringLiteral("表示しています"));
            }
            const std::size_t count = pairs.size();
            m_pairs->SetPairs(std::move(pairs));
            ShowBusy(false);
            m_staticStatus->setText((cancelled ? QStringLiteral("中止しました。") : QString()) +
                                    QStringLiteral("%1問の問題ができました。").arg(count) + note);
        });
}

void CTextImportDlg::OnCancelButton() {
    if (m_worker) {
        m_worker->Cancel();
    }
}

void CTextImportDlg::OnAddButton() {
    const QuestionLoad load = LoadQuestionLines(m_paths.questions, kUnlimitedLines);
    if (load.status != LoadStatus::Ok && !load.missing) {
        // Appending to a file whose lines are unknown could not keep its pairs intact.
        AfxMessageBox(
            QStringLiteral("問題ファイルを読み込めませんでした。問題を追加することはできません。"),
            MB_ICONWARNING);
        return;
    }
    // A new file is code page 932, as the editor makes it.
    const TextEncoding encoding = load.missing ? TextEncoding::Cp932 : load.encoding;
    std::optional<KnownShape> shape;
    if (!load.missing) {
        shape = KnownShape{load.stamp, load.lines.size()};
    }
    std::vector<int> added;
    int refused = 0;
    QString firstCp932Refusal;
    for (int row = 0; row < m_pairs->rowCount(); ++row) {
        if (!m_pairs->IsTicked(row)) {
            continue;
        }
        const ImportedPair& pair = m_pairs->Pair(row);
        const std::optional<std::string> question = EncodeText(pair.question, encoding);
        const std::optional<std::string> answer = EncodeText(pair.answer, encoding);
        if (pair.question.isEmpty() || !IsTypeableAnswer(pair.answer) || !question || !answer) {
            // Named by the row it keeps once the added rows are gone.
            if (!question && firstCp932Refusal.isEmpty()) {
                const int shownRow = row - static_cast<int>(added.size()) + 1;
                firstCp932Refusal =
                    Cp932RefusalText(QStringLiteral("%1行目の問題").arg(shownRow), pair.question);
            }
            ++refused;
            continue;
        }
        const AppendResult result =
            AppendQuestionPair(m_paths.questions, *question, *answer, shape ? &*shape : nullptr);
        if (!result.written) {
            AfxMessageBox(QStringLiteral("問題ファイルに書き込めませんでした。"
                                         "%1問目からは追加されていません。")
                              .arg(added.size() + 1),
                          MB_ICONWARNING);
            break;
        }
        shape = result.shape;
        added.push_back(row);
    }
    m_pairs->RemoveRows(added);
    QString status = QStringLiteral("%1問を問題ファイルに追加しました。").arg(added.size());
    if (refused > 0) {
        status += QStringLiteral(
                      "%1問は空の問題か入力できない答え、シフトJISで表せない文字の"
                      "ため追加していません。")
                      .arg(refused) +
                  firstCp932Refusal;
    }
    m_staticStatus->setText(status);
}
