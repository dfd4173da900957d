#include "about/about.h"

#include "platform/fontfamily.h"
#include "shell/globalstr.h"
#include "ui_about.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <QTextCursor>
#include <QTextOption>
#include <QWindow>

#include <initializer_list>

namespace {

constexpr int designWidth = 480;
constexpr int designHeight = 320;

// The About windows from the back to the front, as the user last brought them forward: Qt tells no
// window's place in the window manager's stack.
QList<TFormAbout*> backToFront;

// Each list entry and the licence text that selecting it shows, in list order.
const std::pair<const TranslatableText*, const TranslatableText*> licences[] = {
    {&globalstr::strlcl, &globalstr::strlclmodifiedlgpl},
    {&globalstr::strlcllgpl, &globalstr::strlcllgpltext},
    {&globalstr::strrtl, &globalstr::strrtlmodifiedlgpl},
    {&globalstr::strrtllgpl, &globalstr::strrtllgpltext},
};

QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

// The program's long texts use CR LF; a plain-text edit wants one line break per line.
QString asPlainLines(const std::string& text) {
    return toQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QFont pixelFont(const QString& family, int pixelSize) {
    QFont font(FontFamilyResolved(family));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TFormAbout::TFormAbout(QWidget* owner, VersionStringTable versionTable)
    : TFormi18n(owner), ui(std::make_unique<Ui::TFormAbout>()), versionTable_(std::move(versionTable)) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // Qt mirrors every control that a layout places once the application reads right to left, and all of
    // this window's controls are placed by layouts. The window keeps its designed left-to-right layout
    // instead, also when the application's direction changes later; ReadingDirectionSet gives the texts
    // back the application's direction.
    ui->PageControl1->setLayoutDirection(Qt::LeftToRight);

    setFont(pixelFont(QStringLiteral("Sans"), 12));
    ui->Label_AppName->setFont(pixelFont(QStringLiteral("Monospace"), 19));
    ui->Label_AppVersion->setFont(pixelFont(QStringLiteral("Monospace"), 12));

    // The notice sits on the window's own colour, like the page around it.
    QPalette notice = ui->Memo1->palette();
    notice.setColor(QPalette::Base, notice.color(QPalette::Window));
    ui->Memo1->setPalette(notice);

    // The list keeps its width when the window grows; the text takes the rest.
    ui->Splitter1->setStretchFactor(0, 0);
    ui->Splitter1->setStretchFactor(1, 1);
    ui->Splitter1->setSizes({100, designWidth - 100});

    // Centred over the owner, as the editor window is already placed when it opens an About window.
    if (owner)
        move(owner->frameGeometry().center() - QPoint(designWidth / 2, designHeight / 2));

    // Connected after setupUi, so that loading the form fires nothing.
    connect(ui->Button_OK, &QPushButton::clicked, this, &TFormAbout::Button_OKClick);
    connect(ui->ListBox1, &QListWidget::itemSelectionChanged, this, &TFormAbout::ListBox1SelectionChange);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TFormAbout::PageControl1Change);
    ui->TabSheet3->installEventFilter(this);

    backToFront.append(this);
    RunCreateHandler([this] { FormCreate(); });
}

TFormAbout::~TFormAbout() {
    backToFront.removeOne(this);
}

void TFormAbout::FormCreate() {
    LanguageSequence();
}

// A window manager keeps a modal box above the window that it belongs to, the editor, but this window shares
// the box's stay-on-top layer: a click on it, a raise or a restore from minimised would put it over the box
// that the program is waiting for, and the program would look frozen. So while a modal window blocks it,
// this window steps down to the normal layer, below every box, and comes back on top when the box is gone.
// The window system's flags change, the widget's stay: the window is still one that stays on top.
bool TFormAbout::event(QEvent* event) {
    QWindow* window = windowHandle();
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Brought forward. Below a box, it keeps the place it had before the box opened.
        if (window && window->flags().testFlag(Qt::WindowStaysOnTopHint)) {
            backToFront.removeOne(this);
            backToFront.append(this);
        }
        break;
    case QEvent::WindowBlocked:
        if (window)
            window->setFlag(Qt::WindowStaysOnTopHint, false);
        break;
    case QEvent::WindowUnblocked:
        BackOnTop();
        break;
    default:
        break;
    }
    return TFormi18n::event(event);
}

// Every box of the program blocks the whole application, so all About windows are unblocked at once, but
// Qt tells them one by one in its own order, and a window manager places each where it likes as it takes
// its hint back. So the first to be told takes all of them back on top and raises them, back to front.
void TFormAbout::BackOnTop() {
    const QList<TFormAbout*> windows = backToFront; // a copy: the raises deliver events
    for (TFormAbout* about : windows) {
        QWindow* window = about->windowHandle();
        if (!window || window->flags().testFlag(Qt::WindowStaysOnTopHint))
            continue;
        window->setFlag(Qt::WindowStaysOnTopHint, true);
        if (about->isVisible() && !about->isMinimized())
            about->raise();
    }
}

void TFormAbout::showEvent(QShowEvent* event) {
    TFormi18n::showEvent(event);
    // Qt also sends show events when a minimised window comes back; the captions and lists are filled once.
    if (shown_)
        return;
    shown_ = true;
    ReadingDirectionSet();
    RunCreateHandler([this] { FormShow(); });
}

void TFormAbout::ReadingDirectionSet() {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return;
    // The centred labels and button stay where they are in either direction, so they take it whole. A
    // memo's own direction would move its scroll bar to the left; its paragraphs take it instead.
    for (QWidget* centred :
         std::initializer_list<QWidget*>{ui->Label_AppName, ui->Label_AppVersion, ui->Button_OK})
        centred->setLayoutDirection(Qt::RightToLeft);
    for (QPlainTextEdit* memo : {ui->Memo1, ui->Memo2}) {
        QTextOption option = memo->document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        // A plain-text edit lays its lines out on the option's alignment as it stands, without turning
        // "left" into the leading side.
        option.setAlignment(QStyle::visualAlignment(Qt::RightToLeft, option.alignment()));
        memo->document()->setDefaultTextOption(option);
    }
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->TabSheet3 && event->type() == QEvent::Show)
        TabSheet3Show();
    return TFormi18n::eventFilter(watched, event);
}

void TFormAbout::FormShow() {
    AboutCaptionsSet();
    VersionStep();
}

void TFormAbout::AboutCaptionsSet() {
    setWindowTitle(toQt(globalstr::strabout.value()));
    ui->Button_OK->setText(toQt(globalstr::strok.value()));
    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet1), toQt(globalstr::strabout.value()));
    ui->PageControl1->setTabText(ui->PageControl1->indexOf(ui->TabSheet3), toQt(globalstr::strtpll.value()));
    for (const auto& [entry, text] : licences)
        ui->ListBox1->addItem(toQt(entry->value()));
    ui->Memo1->appendPlainText(asPlainLines(globalstr::strcopyrighttext.value()));
    // Appending to an empty edit leaves it scrolled to the end; the notice reads from its start.
    ui->Memo1->moveCursor(QTextCursor::Start);
}

void TFormAbout::VersionStep() {
    // The name shows even when the version that follows is missing.
    ui->Label_AppName->setText(toQt(versionTable_.Value("ProductName")));
    ui->Label_AppVersion->setText(toQt(VersionReformat(versionTable_.Value("FileVersion"))));
}

int TFormAbout::ListBox1ItemIndex() const {
    const QModelIndexList selected = ui->ListBox1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TFormAbout::ListBox1SelectionChange() {
    ui->Memo2->clear();
    const int index = ListBox1ItemIndex();
    const QString selected = index < 0 ? QString() : ui->ListBox1->item(index)->text();
    // Independent comparisons: a translation that gives two entries one text shows both licence texts.
    for (const auto& [entry, text] : licences) {
        if (selected == toQt(entry->value()))
            ui->Memo2->appendPlainText(asPlainLines(text->value()));
    }
    ui->Memo2->moveCursor(QTextCursor::Start);
}

void TFormAbout::TabSheet3Show() {
    if (ui->ListBox1->count() > 0 && ListBox1ItemIndex() == -1)
        ui->ListBox1->setCurrentRow(0);
}

void TFormAbout::PageControl1Change() {
    const int page = ui->PageControl1->currentIndex();
    if (page == 0) {
        resize(designWidth, designHeight);
        repaint();
    } else if (page == 1) {
        repaint();
    }
}

void TFormAbout::Button_OKClick() {
    close();
}
