// The pin fields in the window: typing limits, which fields each display type enables, the red labels of
// the pin check and the copy of the pin numbers into the strokes, and the polarity buttons.
#include "viewfixture.h"

#include "editor/displaytype.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>

class TestViewPins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typing_data();
    void typing();
    void randomWalkStaysSound();
    void dropsFromAnotherProgram_data();
    void dropsFromAnotherProgram();
    void pastedMinusOneIsNoPin();
    void programTextIsNotLimited();
    void enabledFieldsFollowType_data();
    void enabledFieldsFollowType();
    void noTypeSelected();
    void defaultPinsFlag_data();
    void defaultPinsFlag();
    void duplicatesAndEmpties();
    void disabledFieldsAreLeftAlone();
    void disabledPanelLeavesFieldsIn();
    void pinsReachTheCode();
    void polarity();
};

namespace {

// Keys of the typing table's scripts and of the random walk; every other character is typed.
const QChar Home = u'\x01';
const QChar End = u'\x05';
const QChar Left = u'\x13';
const QChar Right = u'\x12';
const QChar Backspace = u'\b';
const QChar Delete = u'\x7f';
const QChar SelectAll = u'\x02';
const QChar SelectLeft = u'\x0c';  // one more character to the left
const QChar SelectRight = u'\x06'; // one more character to the right
const QChar SelectHome = u'\x11';  // to the start of the text
const QChar Undo = u'\x1a';
const QChar Redo = u'\x19';
const QChar Cut = u'\x18';
const QChar Paste = u'\x16';
const QChar Drop = u'\x04';      // the clipboard's text dropped at the end of the field
const QChar MenuPaste = u'\x10'; // Paste chosen from the field's context menu
const QChar MenuUndo = u'\x0f';
const QChar MenuRedo = u'\x0e';
// A zero-width non-joiner, typed as a Persian keyboard layout types it: Ctrl+Shift+Space.
const QChar NonJoiner = u'\u200c';

// Keys typed with modifiers that leave their text to QLineEdit to insert: with Ctrl, a keypad key has its
// text, as X11 gives it.
struct ModifiedKey {
    QChar script; // what stands for the key in the typing table's scripts
    QChar text;
    Qt::KeyboardModifiers modifiers;
};
constexpr Qt::KeyboardModifiers CtrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
const ModifiedKey ModifiedKeys[] = {
    {u'\ue000', u'-', CtrlKeypad},
    {u'\ue001', u'+', CtrlKeypad},
    {u'\ue002', u'+', CtrlKeypad | Qt::ShiftModifier},
    {u'\ue003', u'*', CtrlKeypad},
    {u'\ue004', u'/', CtrlKeypad},
    {u'\ue005', u'.', CtrlKeypad},
    {u'\ue006', u'1', CtrlKeypad},
};
const QChar CtrlKpSubtract = ModifiedKeys[0].script;
const QChar CtrlKpAdd = ModifiedKeys[1].script;
const QChar CtrlShiftKpAdd = ModifiedKeys[2].script;
const QChar CtrlKpMultiply = ModifiedKeys[3].script;
const QChar CtrlKpDivide = ModifiedKeys[4].script;
const QChar CtrlKpDecimal = ModifiedKeys[5].script;
const QChar CtrlKp1 = ModifiedKeys[6].script;

// The modifiers that the random walk types with: AltGr comes as a group switch from X11 and as Ctrl+Alt
// from other systems. Those that the keypad needs come last, as the walk types letters with the others.
const Qt::KeyboardModifiers TypingModifiers[] = {
    Qt::NoModifier,
    Qt::AltModifier,
    Qt::GroupSwitchModifier,
    Qt::ControlModifier | Qt::AltModifier,
    Qt::KeypadModifier,
    CtrlKeypad,
    CtrlKeypad | Qt::ShiftModifier,
};
constexpr int LetterModifierCount = 4;

QString ModifierNames(Qt::KeyboardModifiers modifiers) {
    QString names;
    for (const auto& [modifier, name] : {std::pair{Qt::ControlModifier, "Ctrl+"},
                                         {Qt::ShiftModifier, "Shift+"},
                                         {Qt::AltModifier, "Alt+"},
                                         {Qt::GroupSwitchModifier, "AltGr+"},
                                         {Qt::KeypadModifier, "keypad "}})
        if (modifiers.testFlag(modifier))
            names += QLatin1String(name);
    return names;
}

// Qt's key codes of printable ASCII characters are those of their capitals.
void TypeWith(QLineEdit* edit, QChar text, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(text.toUpper().unicode()), text, modifiers);
}

// The keys above as the random walk prints them.
const std::pair<QChar, const char*> KeyNames[] = {
    {Home, "Home"},
    {End, "End"},
    {Left, "Left"},
    {Right, "Right"},
    {Backspace, "BackSpace"},
    {Delete, "Delete"},
    {SelectAll, "Ctrl+A"},
    {SelectLeft, "Shift+Left"},
    {SelectRight, "Shift+Right"},
    {SelectHome, "Shift+Home"},
    {Undo, "Ctrl+Z"},
    {Redo, "Ctrl+Shift+Z"},
    {Cut, "Ctrl+X"},
    {Paste, "Ctrl+V"},
    {Drop, "drop"},
    {MenuPaste, "menu Paste"},
    {MenuUndo, "menu Undo"},
    {MenuRedo, "menu Redo"},
    {NonJoiner, "Ctrl+Shift+Space (U+200C)"},
};

// A right-click asks for the field's menu; the entry whose text starts with `entryText` is then clicked.
void MenuChoose(QLineEdit* edit, const QString& entryText) {
    const QPoint at = edit->rect().center();
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &ask);
    QMenu* menu = nullptr;
    for (QMenu* shown : edit->findChildren<QMenu*>())
        if (shown->isVisible())
            menu = shown;
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* entry : menu->actions())
        if (entry->text().startsWith(entryText))
            chosen = entry;
    QVERIFY(chosen);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
}

void Act(QLineEdit* edit, QChar key) {
    if (key == Home)
        QTest::keyClick(edit, Qt::Key_Home);
    else if (key == End)
        QTest::keyClick(edit, Qt::Key_End);
    else if (key == Left)
        QTest::keyClick(edit, Qt::Key_Left);
    else if (key == Right)
        QTest::keyClick(edit, Qt::Key_Right);
    else if (key == Backspace)
        QTest::keyClick(edit, Qt::Key_Backspace);
    else if (key == Delete)
        QTest::keyClick(edit, Qt::Key_Delete);
    else if (key == SelectAll)
        QTest::keySequence(edit, QKeySequence::SelectAll);
    else if (key == SelectLeft)
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    else if (key == SelectRight)
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    else if (key == SelectHome)
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    else if (key == Undo)
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    else if (key == Redo)
        QTest::keySequence(edit, QKeySequence::Redo);
    else if (key == Cut)
        QTest::keySequence(edit, QKeySequence::Cut);
    else if (key == Paste)
        QTest::keySequence(edit, QKeySequence::Paste);
    else if (key == Drop) {
        // As a drag from another program arrives: it enters the field, then it is dropped there.
        QMimeData text;
        text.setText(QGuiApplication::clipboard()->text());
        const QPoint at(edit->width() - 1, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    } else if (key == MenuPaste)
        MenuChoose(edit, "&Paste");
    else if (key == MenuUndo)
        MenuChoose(edit, "&Undo");
    else if (key == MenuRedo)
        MenuChoose(edit, "&Redo");
    else if (key == NonJoiner)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Space, key, Qt::ControlModifier | Qt::ShiftModifier);
    else if (const auto modified = std::find_if(std::begin(ModifiedKeys), std::end(ModifiedKeys),
                                                [key](const ModifiedKey& m) { return m.script == key; });
             modified != std::end(ModifiedKeys))
        TypeWith(edit, modified->text, modified->modifiers);
    else
        QTest::keyClicks(edit, QString(key));
}

} // namespace

// Typing is judged change by change, whatever text the field held before: a change may add digits only, up
// to two characters. A paste, a drop, an undo or a redo may add any characters, as many as fit in two
// characters. Taking characters away is always allowed. A character is a code point, never half of one,
// and a paste or a drop cut to fit is undone in one step.
void TestViewPins::typing_data() {
    QTest::addColumn<QString>("before"); // set by the program, as a settings file would
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    const auto keys = [](auto... parts) { return (QString() + ... + parts); };
    const QString undone = keys(Home, Delete, End, Backspace, Undo); // a deletion at each end, one undone
    const QString redone = keys(Backspace, Undo, Redo);
    const QString backTwice = keys(Backspace, Backspace);
    const QString firstSelected = keys(Home, SelectRight);
    // An emoji is one character in two UTF-16 units; 😀 and 😁 share their first unit. The four emoji lose
    // one, then the other three in one step, and that step is undone.
    const QString smiles = "😀😀😀😀";
    const QString smilesUndone = keys(Home, Delete, End, Backspace, Backspace, Backspace, Undo);
    const QString allPasted = keys(SelectAll, Paste);
    const QString allMenuPasted = keys(SelectAll, MenuPaste);
    const QString pastedUndone = keys(Paste, Undo);
    const QString emptied = keys(SelectAll, Backspace);
    const QString undoRedo = keys(Undo, Redo);
    // QLineEdit redoes a replaced selection from placeholders, and can end a redo inside an emoji.
    const QString endSelected = keys(End, SelectLeft); // the cursor at the start of the selection
    const QString pasteRedone = endSelected + Paste + undoRedo;
    const QString menuPasteRedone = endSelected + keys(Paste, MenuUndo, MenuRedo);
    const QString digitRedone = endSelected + "4" + undoRedo;
    const QString emojiRedone = keys(SelectAll, Paste, Backspace, Undo, Undo, Redo);
    const QString firstRedone = keys(Home, Right, SelectHome) + "1" + undoRedo;
    const QString deletionRedone = keys(End, Backspace, Paste, Undo, Undo, Redo);
    // 🈀 and 😀 share their second unit.
    const QString likeEmojiDeleted = keys(Home, Paste, Delete, Undo);
    // clang-format off
    QTest::newRow("two digits")                   << ""      << "12"                   << ""    << "12";
    QTest::newRow("third digit refused")          << ""      << "123"                  << ""    << "12";
    QTest::newRow("letter refused")               << ""      << "a"                    << ""    << "";
    QTest::newRow("digit then letter")            << ""      << "4x"                   << ""    << "4";
    QTest::newRow("sign refused")                 << ""      << "-1"                   << ""    << "1";
    QTest::newRow("leading zero")                 << ""      << "08"                   << ""    << "08";
    QTest::newRow("second digit after one")       << "5"     << "67"                   << ""    << "56";
    QTest::newRow("letter after restored text")   << "abc"   << "x"                    << ""    << "abc";
    QTest::newRow("digit after restored text")    << "abc"   << "9"                    << ""    << "abc";
    QTest::newRow("digit after restored number")  << "123"   << "4"                    << ""    << "123";
    QTest::newRow("deleting a restored number")   << "123"   << keys(Backspace)        << ""    << "12";
    QTest::newRow("deleting, typing again")       << "123"   << backTwice + "4"        << ""    << "14";
    QTest::newRow("pasted digits")                << ""      << keys(Paste)            << "42"  << "42";
    QTest::newRow("pasted minus one")             << ""      << keys(Paste)            << "-1"  << "-1";
    QTest::newRow("pasted plus five")             << ""      << keys(Paste)            << "+5"  << "+5";
    QTest::newRow("pasted letters")               << ""      << keys(Paste)            << "4x"  << "4x";
    QTest::newRow("pasted three digits")          << ""      << keys(Paste)            << "123" << "12";
    QTest::newRow("pasted past two characters")   << "1"     << keys(Paste)            << "23"  << "12";
    QTest::newRow("pasted onto a selection")      << "12"    << keys(SelectAll, Paste) << "-34" << "-3";
    QTest::newRow("pasted onto a part")           << "12"    << firstSelected + Paste  << "21"  << "22";
    QTest::newRow("pasted onto restored text")    << "abc"   << keys(Paste)            << "4"   << "abc";
    QTest::newRow("dropped")                      << "5"     << keys(Drop)             << "-x9" << "5-";
    QTest::newRow("typing after an undo")         << "abc"   << undone + "xyz"         << ""    << "bc";
    QTest::newRow("typing after undo, long text") << "12345" << undone + "q7w"         << ""    << "234";
    QTest::newRow("typing after a redo")          << "12"    << redone + "x5"          << ""    << "15";
    QTest::newRow("emoji pasted after a digit")   << "7"     << keys(End, Paste)       << "😀"  << "7😀";
    QTest::newRow("emoji pasted over the text")   << "7"     << allPasted              << "a😀b" << "a😀";
    QTest::newRow("emoji pasted over a like one") << "😀"    << allPasted              << "😁x" << "😁x";
    QTest::newRow("digit typed after an emoji")   << ""      << keys(Paste) + "5"      << "😀"  << "😀5";
    QTest::newRow("emoji undo cut")               << smiles  << smilesUndone           << ""    << "😀😀";
    QTest::newRow("cut paste undone")             << "7"     << allPasted + Undo       << "123" << "7";
    QTest::newRow("cut paste redone")             << "7"     << allPasted + undoRedo   << "123" << "12";
    QTest::newRow("typing, cut paste undone")     << ""      << "5" + pastedUndone     << "34"  << "5";
    QTest::newRow("emptied, cut paste undone")    << "12"    << emptied + pastedUndone << "345" << "";
    QTest::newRow("pasted from the menu")         << ""      << keys(MenuPaste)        << "42"  << "42";
    QTest::newRow("cut menu paste undone")        << "7"     << allMenuPasted + Undo   << "123" << "7";
    QTest::newRow("cut drop undone")              << "5"     << keys(Drop, Undo)       << "-x9" << "5";
    QTest::newRow("paste between like emoji")     << "😀"    << likeEmojiDeleted       << "🈀2" << "🈀😀";
    QTest::newRow("redone paste, then a digit")   << "7"     << pasteRedone + "5"      << "ab"  << "ab";
    QTest::newRow("menu redo, then a digit")      << "7"     << menuPasteRedone + "5"  << "ab"  << "ab";
    QTest::newRow("redone digit, then a letter")  << "7"     << digitRedone + "x"      << ""    << "4";
    QTest::newRow("redone emoji, then Delete")    << "7"     << emojiRedone + Delete   << "😀"  << "😀";
    QTest::newRow("redone digit, then BackSpace") << "a😀"   << firstRedone + Backspace << ""   << "😀";
    QTest::newRow("redone deletion, a digit")     << "7"     << deletionRedone + "5"   << "ab"  << "5";
    QTest::newRow("zero-width non-joiner")        << "7"     << keys(End, NonJoiner)   << ""    << "7";
    QTest::newRow("Ctrl+KP_Subtract")             << ""      << keys(CtrlKpSubtract, "1")    << ""  << "1";
    QTest::newRow("Ctrl+KP_Add")                  << ""      << keys(CtrlKpAdd, "1")         << ""  << "1";
    QTest::newRow("Ctrl+Shift+KP_Add")            << ""      << keys(CtrlShiftKpAdd, "1")    << ""  << "1";
    QTest::newRow("Ctrl+KP_Multiply")             << ""      << keys(CtrlKpMultiply, "1")    << ""  << "1";
    QTest::newRow("Ctrl+KP_Divide")               << ""      << keys(CtrlKpDivide, "1")      << ""  << "1";
    QTest::newRow("Ctrl+KP_Decimal")              << ""      << keys(CtrlKpDecimal, "1")     << ""  << "1";
    QTest::newRow("Ctrl+KP_1 after a digit")      << "5"     << keys(End, CtrlKp1, CtrlKp1)  << ""  << "51";
    // clang-format on
}

void TestViewPins::typing() {
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    ViewFixture f;
    QLineEdit* a1 = f.edit("A1");
    a1->setText(before);
    QGuiApplication::clipboard()->setText(clipboard);
    for (QChar key : keys) {
        Act(a1, key);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(a1->text(), shown);
}

namespace {

// The characters of `text` in order, each one also in `whole` and in the same order there.
bool Subsequence(const QString& text, const QString& whole) {
    const QList<uint> part = text.toUcs4();
    const QList<uint> all = whole.toUcs4();
    auto at = all.cbegin();
    for (uint c : part) {
        at = std::find(at, all.cend(), c);
        if (at == all.cend())
            return false;
        ++at;
    }
    return true;
}

// What is wrong with `edit`, empty when nothing is. The walk types "x", "y", "z", "+", "*", "/" and ".",
// which no paste and no settings text holds; `fromFile` is the text that a settings file set last.
QString Unsoundness(const QLineEdit* edit, const QString& fromFile) {
    const QString text = edit->text();
    const auto whole = [&text](int at) {
        return at >= 0 && (at == text.size() || (at < text.size() && !text[at].isLowSurrogate()));
    };
    if (!text.isValidUtf16())
        return "half a character";
    for (QChar typed : {u'x', u'y', u'z', u'\u200c', u'+', u'*', u'/', u'.'})
        if (text.contains(typed))
            return "a typed character that is not a digit";
    if (text.toUcs4().size() > 2 && !Subsequence(text, fromFile))
        return "more than two characters";
    const int cursor = edit->cursorPosition();
    if (!whole(cursor))
        return QString("the cursor at %1").arg(cursor);
    if (edit->hasSelectedText()) {
        const int start = edit->selectionStart();
        const int end = edit->selectionEnd();
        if (!whole(start) || !whole(end) || (cursor != start && cursor != end))
            return QString("the selection from %1 to %2, the cursor at %3").arg(start).arg(end).arg(cursor);
    }
    return {};
}

} // namespace

// Whatever the user does, with keys (also with Ctrl on the keypad, with Alt and with AltGr), the menu or a
// drop, and whatever a settings file sets, the field stays sound after each step. A seeded walk of random
// steps; a failure names the seed and the steps.
void TestViewPins::randomWalkStaysSound() {
    constexpr quint32 seed = 19;
    constexpr int steps = 3000;
    constexpr int keyCount = int(std::size(KeyNames));
    QRandomGenerator random(seed);
    const QStringList clipboardTexts = {"", "4", "12", "345", "-1", "ab", "😀", "😁a", "🈀2", "a😀b", "😀😀😀"};
    const QStringList fileTexts = {"", "7", "12345", "a😀", "😀😀😀😀", "😀🈀"};
    const QString typed = "0123456789xyz+-*/.";
    ViewFixture f;
    QLineEdit* a1 = f.edit("A1");
    QString fromFile = a1->text();
    QStringList done;
    for (int step = 0; step < steps; ++step) {
        // A key of KeyNames; typing, seven times as often as any one key; or now and then a settings file.
        const int choice = random.bounded(keyCount + 8);
        if (choice < keyCount) {
            const auto& [key, name] = KeyNames[choice];
            if (key == Paste || key == Drop || key == MenuPaste) {
                const QString& text = clipboardTexts[random.bounded(clipboardTexts.size())];
                QGuiApplication::clipboard()->setText(text);
                done << QString("%1 of \"%2\"").arg(name, text);
            } else
                done << name;
            Act(a1, key);
        } else if (choice == keyCount) {
            fromFile = fileTexts[random.bounded(fileTexts.size())];
            done << QString("a settings file sets \"%1\"").arg(fromFile);
            a1->setText(fromFile);
        } else {
            const QChar key = typed[random.bounded(typed.size())];
            const Qt::KeyboardModifiers modifiers = TypingModifiers[random.bounded(
                key.isLetter() ? LetterModifierCount : int(std::size(TypingModifiers)))];
            done << QString("%1\"%2\"").arg(ModifierNames(modifiers), key);
            TypeWith(a1, key, modifiers);
        }
        if (QTest::currentTestFailed())
            return;
        const QString fault = Unsoundness(a1, fromFile);
        if (!fault.isEmpty())
            QFAIL(qPrintable(QString("\"%1\" holds %2 after step %3 of the walk with seed %4: %5")
                                 .arg(a1->text(), fault)
                                 .arg(step + 1)
                                 .arg(seed)
                                 .arg(done.join(", "))));
    }
}

// A drag from another program, with Shift for a move. The source deletes all it dragged when told of a
// move, so only a drop taken whole may be one: a cut drop is a copy, and one that adds nothing is refused.
// Sources go by the answer to the drag as it moves, so that answer is the same as the drop's.
void TestViewPins::dropsFromAnotherProgram_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<int>("possible"); // the actions that the source allows
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("answered"); // what the source is told; IgnoreAction for a refused drag
    const int copy = Qt::CopyAction;
    const int move = Qt::MoveAction;
    const int refused = Qt::IgnoreAction;
    // clang-format off
    QTest::newRow("taken whole")          << ""   << "12"    << (copy | move) << "12" << move;
    QTest::newRow("cut")                  << ""   << "12345" << (copy | move) << "12" << copy;
    QTest::newRow("nothing fits")         << "12" << "abc"   << (copy | move) << "12" << refused;
    QTest::newRow("cut, no copy allowed") << ""   << "12345" << move          << ""   << refused;
    QTest::newRow("cut copy")             << "5"  << "-x9"   << copy          << "5-" << copy;
    // clang-format on
}

void TestViewPins::dropsFromAnotherProgram() {
    QFETCH(QString, before);
    QFETCH(QString, dragged);
    QFETCH(int, possible);
    QFETCH(QString, shown);
    QFETCH(int, answered);
    ViewFixture f;
    QLineEdit* a1 = f.edit("A1");
    a1->setText(before);
    QMimeData text;
    text.setText(dragged);
    const QPoint at(a1->width() - 1, a1->height() / 2);
    const Qt::DropActions actions(possible);
    const auto answer = [](const QDropEvent& event) {
        return int(event.isAccepted() ? event.dropAction() : Qt::IgnoreAction);
    };
    QDragEnterEvent enter(at, actions, &text, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(a1, &enter);
    QCOMPARE(answer(enter), answered);
    QDragMoveEvent move(at - QPoint(1, 0), actions, &text, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(a1, &move);
    QCOMPARE(answer(move), answered);
    QDropEvent drop(at, actions, &text, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(a1, &drop);
    QCOMPARE(answer(drop), answered);
    QCOMPARE(a1->text(), shown);
}

// A pasted "-1" is no pin: the check does not flag it, and the row's pin becomes -1.
void TestViewPins::pastedMinusOneIsNoPin() {
    ViewFixture f;
    f.tick();
    QCOMPARE(Seg.Strokes[0].Pin, 7); // A1's row
    QGuiApplication::clipboard()->setText("-1");
    f.edit("A1")->selectAll();
    Act(f.edit("A1"), Paste);
    QCOMPARE(f.edit("A1")->text(), QString("-1"));
    f.tick();
    QVERIFY(!f.isRed("A1"));
    QCOMPARE(Seg.Strokes[0].Pin, -1);
}

// A settings file can bring any text; the window shows it unchanged and the check deals with it.
void TestViewPins::programTextIsNotLimited() {
    ViewFixture f;
    f.edit("A1")->setText("65536");
    QCOMPARE(f.edit("A1")->text(), QString("65536"));
    f.edit("B")->setText("x");
    f.tick(); // no failure on a text that is not a number
    QVERIFY(f.isRed("B"));
    QVERIFY(f.isRed("A1")); // above SegMax
}

void TestViewPins::enabledFieldsFollowType_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("segMax");
    for (const DisplayType& type : DisplayTypes)
        QTest::addRow("%d segments", type.Segments) << QString("Seg%1").arg(type.Segments) << type.SegMax;
}

void TestViewPins::enabledFieldsFollowType() {
    QFETCH(QString, button);
    QFETCH(int, segMax);
    ViewFixture f;
    // Through 16 segments first, so that the fields are switched both ways on the way.
    f.radio("Seg16")->setChecked(true);
    f.radio(button)->setChecked(true);
    QCOMPARE(Seg.SegMax, segMax);
    QStringList expected;
    for (std::string_view s : EnabledPinSuffixes(segMax))
        expected << QString::fromLatin1(s.data(), s.size());
    for (const QString& s : AllPinSuffixes) {
        QCOMPARE(f.edit(s)->isEnabled(), expected.contains(s));
        QCOMPARE(f.label(s)->isEnabled(), expected.contains(s));
    }
}

// Possible from a settings file: every field takes input and the previous type stays in force.
void TestViewPins::noTypeSelected() {
    ViewFixture f;
    f.radio("Seg15")->setChecked(true);
    QRadioButton* seg15 = f.radio("Seg15");
    seg15->setAutoExclusive(false);
    seg15->setChecked(false);
    seg15->setAutoExclusive(true);
    QCOMPARE(Seg.SegMax, 14);
    for (const QString& s : AllPinSuffixes)
        QVERIFY2(f.edit(s)->isEnabled() && f.label(s)->isEnabled(), qPrintable(s));
}

void TestViewPins::defaultPinsFlag_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("red");
    QTest::newRow("7: A1 above 6") << "Seg7" << QStringList{"A1"};
    QTest::newRow("8") << "Seg8" << QStringList{};
    QTest::newRow("15") << "Seg15" << QStringList{};
    QTest::newRow("16: A2 above 15") << "Seg16" << QStringList{"A2"};
    QTest::newRow("17") << "Seg17" << QStringList{};
    QTest::newRow("18") << "Seg18" << QStringList{};
}

void TestViewPins::defaultPinsFlag() {
    QFETCH(QString, button);
    QFETCH(QStringList, red);
    ViewFixture f;
    f.radio(button)->setChecked(true);
    f.tick();
    for (const QString& s : AllPinSuffixes)
        if (f.edit(s)->isEnabled())
            QVERIFY2(f.isRed(s) == red.contains(s), qPrintable(s));
}

void TestViewPins::duplicatesAndEmpties() {
    ViewFixture f;
    f.edit("B")->setText("8");
    f.edit("C")->setText("08");
    f.edit("E")->clear();
    f.tick();
    QVERIFY(f.isRed("B"));
    QVERIFY(f.isRed("C"));
    QVERIFY(f.isRed("E"));
    QVERIFY(!f.isRed("A1"));
    QCOMPARE(Seg.Strokes[8].Pin, -1); // E's row
    QCOMPARE(Seg.Strokes[3].Pin, 8);  // B's row, flagged but copied all the same
    QCOMPARE(Seg.Strokes[4].Pin, 8);

    // Mended fields go back to the default colour at the next tick.
    f.edit("B")->setText("6");
    f.edit("C")->setText("5");
    f.edit("E")->setText("3");
    f.tick();
    for (const char* s : {"B", "C", "E"})
        QVERIFY2(!f.isRed(s), s);
}

// The check and the update see enabled fields only; a red label keeps its colour while its field is off.
void TestViewPins::disabledFieldsAreLeftAlone() {
    ViewFixture f;
    f.radio("Seg16")->setChecked(true);
    f.tick();
    QVERIFY(f.isRed("A2"));
    f.edit("N")->setText("7"); // N is disabled on 8 segments: no clash with A1 there
    f.radio("Seg8")->setChecked(true);
    f.tick();
    QVERIFY(!f.isRed("A1"));
    QVERIFY(f.isRed("A2"));
    QCOMPARE(Seg.Strokes[18].Pin, 8); // N's row kept the pin of the last 16-segment tick
}

// A field counts by its own Enabled flag; a disabled panel around it does not take it out.
void TestViewPins::disabledPanelLeavesFieldsIn() {
    ViewFixture f;
    for (const QString& suffix : AllPinSuffixes)
        f.edit(suffix)->parentWidget()->setEnabled(false);
    f.edit("A1")->setText("9"); // above 7
    f.edit("N")->setText("6");  // N itself is disabled on 8 segments: no clash with B
    f.tick();
    QVERIFY(f.isRed("A1"));
    QVERIFY(!f.isRed("B"));
    QCOMPARE(Seg.Strokes[0].Pin, 9); // A1's row
}

void TestViewPins::pinsReachTheCode() {
    ViewFixture f;
    f.edit("A1")->setText("8"); // outside the 8 bits shown
    f.press({109, 40});
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x00"));
    f.edit("A1")->setText("3"); // shared with E, which comes later and is unlit
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x00"));
    f.edit("E")->setText("2");
    f.edit("F")->setText("1");
    f.edit("G1")->setText("0");
    f.edit("DP1")->setText("");
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x08"));
}

void TestViewPins::polarity() {
    ViewFixture f;
    f.radio("CA")->setChecked(true);
    QCOMPARE(Seg.Polarity, 1);
    f.tick();
    QCOMPARE(f.code()->text(), QString("0xFF"));
    f.radio("CC")->setChecked(true);
    QCOMPARE(Seg.Polarity, 0);
    // Neither button: common anode.
    QRadioButton* cc = f.radio("CC");
    cc->setAutoExclusive(false);
    cc->setChecked(false);
    QCOMPARE(Seg.Polarity, 1);
}

QTEST_MAIN(TestViewPins)
#include "tst_viewpins.moc"
