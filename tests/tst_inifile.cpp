// The settings file format: what a file means when read, and what a rewrite keeps and produces.
#include "platform/inifile.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

// Wraps the array's bytes without copying them, embedded NULs included. The view is valid only
// while the QByteArray lives.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}
QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

using Writes = std::vector<std::pair<std::string, std::string>>; // key, value, all in one section

} // namespace

// Registers Writes with Qt's meta-type system, which QTest::addColumn needs for a column of that
// type.
Q_DECLARE_METATYPE(Writes)

class TestIniFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void write_data();
    void write();
    void garbage_data();
    void garbage();
};

// Each row gives the whole file, the key to look up, whether it must be found, and the expected
// value. Section and key names compare case-insensitively.
void TestIniFile::read_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value");

    // Every row reads from the section "Params".
    QTest::newRow("lower-case names, blanks around =")
        << QByteArray("[params]\r\nedit_a1_text = 5\r\n") << QByteArray("Edit_A1_Text") << true
        << QByteArray("5");
    QTest::newRow("single quotes") << QByteArray("[Params]\nk='12'\n") << QByteArray("k") << true
                                   << QByteArray("12");
    QTest::newRow("double quotes") << QByteArray("[Params]\nk=\"12\"") << QByteArray("k") << true
                                   << QByteArray("12");
    QTest::newRow("two quotes give empty")
        << QByteArray("[Params]\nk=''") << QByteArray("k") << true << QByteArray("");
    // Only one outer pair of matching quotes is removed: k=""x"" reads as "x" with its quotes.
    QTest::newRow("one pair only") << QByteArray("[Params]\nk=\"\"x\"\"") << QByteArray("k") << true
                                   << QByteArray("\"x\"");
    QTest::newRow("mixed quotes kept")
        << QByteArray("[Params]\nk=\"12'") << QByteArray("k") << true << QByteArray("\"12'");
    QTest::newRow("lone quote kept") << QByteArray("[Params]\nk=\"") << QByteArray("k") << true
                                     << QByteArray("\"");
    QTest::newRow("blanks inside a value kept")
        << QByteArray("[Params]\nk = a  b \t") << QByteArray("k") << true << QByteArray("a  b");
    QTest::newRow("split at the first =")
        << QByteArray("[Params]\nk=a=b") << QByteArray("k") << true << QByteArray("a=b");
    QTest::newRow("first duplicate key wins")
        << QByteArray("[Params]\nk=1\nK=2") << QByteArray("k") << true << QByteArray("1");
    // A second header with the same name, in any case, does not merge into the first. b, which is
    // only in the second [params], is not found.
    QTest::newRow("first duplicate section wins")
        << QByteArray("[Params]\na=1\n[params]\na=2\nb=3") << QByteArray("b") << false << QByteArray();
    QTest::newRow("other section") << QByteArray("[Other]\nk=1\n[Params]\nj=2") << QByteArray("k") << false
                                   << QByteArray();
    QTest::newRow("before the first header")
        << QByteArray("k=1\n[Params]\n") << QByteArray("k") << false << QByteArray();
    QTest::newRow("no section at all") << QByteArray("k=1\n") << QByteArray("k") << false << QByteArray();
    QTest::newRow("comment") << QByteArray("[Params]\n;k=1") << QByteArray("k") << false << QByteArray();
    // The text between the brackets is not trimmed, so [ Params ] names a different section.
    QTest::newRow("blanks inside the header")
        << QByteArray("[ Params ]\nk=1") << QByteArray("k") << false << QByteArray();
    // The std::string literal with the s suffix keeps the embedded NULs, which a const char* would
    // cut off. The row shows that control bytes, NUL among them, are trimmed like blanks around
    // headers, keys and values.
    QTest::newRow("control characters trimmed")
        << Bytes("\x01\t[Params] \x1f\r\n\0k\0=\0v\0\r\n"s) << QByteArray("k") << true << QByteArray("v");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Params]\nk=1") << QByteArray("k") << true
                                     << QByteArray("1");
    QTest::newRow("lone CR line ends")
        << QByteArray("[Params]\rk=1\rj=2") << QByteArray("j") << true << QByteArray("2");
    // Only ASCII letters fold case. The UTF-8 bytes of ä and Ä differ, so they do not match.
    QTest::newRow("only A to Z fold")
        << QByteArray("[Params]\n\xC3\xA4=1") << QByteArray("\xC3\x84") << false << QByteArray();
}

void TestIniFile::read() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, key);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);

    // Parse reads the whole text at once, and Read gives no value when the section or key is
    // missing.
    const std::optional<std::string> read = IniDocument::Parse(View(file)).Read("Params", View(key));
    QCOMPARE(read.has_value(), found);
    if (found)
        QCOMPARE(Bytes(*read), value);
}

void TestIniFile::write_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QByteArray>("expected");

    // A file with no content gets a Params header. Entries are written in the order of the writes,
    // every line ends in CR LF, and an empty value is written as k=.
    QTest::newRow("new file: header, entries in order, CR LF, no BOM")
        << QByteArray() << Writes{{"B", "0"}, {"A", "1"}, {"C", ""}}
        << QByteArray("[Params]\r\nB=0\r\nA=1\r\nC=\r\n");
    // Only the value changes. The key keeps the file's spelling, A, while blanks and quotes around
    // the old entry are dropped, and every line is written out again with CR LF.
    QTest::newRow("replaced in place, spelling of the file kept")
        << QByteArray("[params]\nb=1\nA = '2'\nc=3\n") << Writes{{"a", "9"}}
        << QByteArray("[params]\r\nb=1\r\nA=9\r\nc=3\r\n");
    QTest::newRow("first of two duplicates replaced")
        << QByteArray("[Params]\na=1\na=2") << Writes{{"a", "3"}} << QByteArray("[Params]\r\na=3\r\na=2\r\n");
    // The new key goes after the last entry of Params, and an empty line is written before each
    // following section.
    QTest::newRow("appended to its section, not to the file")
        << QByteArray("[Params]\na=1\n[Other]\nx=1\n") << Writes{{"b", "2"}}
        << QByteArray("[Params]\r\na=1\r\nb=2\r\n\r\n[Other]\r\nx=1\r\n");
    // Empty lines in the input are dropped. On output, an empty line goes before each section
    // header except the first, and a missing section is appended at the end.
    QTest::newRow("foreign file keeps sections and comments, drops empty lines")
        << QByteArray("; top\n\n[Other]\n; note\nx = 1\n\n\n[More]\ny=2\n") << Writes{{"A", "0"}}
        << QByteArray("; top\r\n[Other]\r\n; note\r\nx=1\r\n\r\n[More]\r\ny=2\r\n\r\n[Params]\r\nA=0\r\n");
    QTest::newRow("no empty line after a leading comment")
        << QByteArray(";top comment\r\n[Params]\r\na=1\r\n") << Writes{{"a", "2"}}
        << QByteArray(";top comment\r\n[Params]\r\na=2\r\n");
    QTest::newRow("stray lines kept where they were")
        << QByteArray("stray=1\n[Params]\njust text\na=1") << Writes{{"a", "2"}}
        << QByteArray("stray=1\r\n[Params]\r\njust text\r\na=2\r\n");
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF[Params]\na=1") << Writes{{"a", "2"}}
                                          << QByteArray("\xEF\xBB\xBF[Params]\r\na=2\r\n");
    // A byte-order mark is recognised only at the very start of the file. Here its bytes belong to
    // the header line, so that header does not name Params and a new Params section is appended.
    QTest::newRow("a later line that starts like a byte-order mark stays a line")
        << QByteArray("\n\xEF\xBB\xBF[Params]\nb=0") << Writes{{"a", "1"}}
        << QByteArray("\r\n\xEF\xBB\xBF[Params]\r\nb=0\r\n[Params]\r\na=1\r\n");
    // Each CR and each LF in a value becomes a space, so x\r\n[Q]\ny=1 is written as x, two
    // spaces, [Q], a space, y=1. A value cannot start a section or entry of its own.
    QTest::newRow("line breaks in a value cannot add lines")
        << QByteArray() << Writes{{"a", "x\r\n[Q]\ny=1"}} << QByteArray("[Params]\r\na=x  [Q] y=1\r\n");
}

void TestIniFile::write() {
    QFETCH(QByteArray, file);
    QFETCH(Writes, writes);
    QFETCH(QByteArray, expected);

    // The writes run in order on a single parsed document, so later writes see the entries earlier
    // ones added.
    IniDocument document = IniDocument::Parse(View(file));
    for (const auto& [key, value] : writes)
        document.Write("Params", key, value);
    QCOMPARE(Bytes(document.Text()), expected);
    // The document records a byte-order mark only when the input starts with one.
    QCOMPARE(document.HasByteOrderMark(), file.startsWith("\xEF\xBB\xBF"));
}

void TestIniFile::garbage_data() {
    QTest::addColumn<QByteArray>("file");

    // 7919 is odd, so (i * 7919) % 256 runs through all 256 byte values in every 256 steps. The
    // 4096 bytes hold each value 16 times, NUL included.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 7919) % 256));
    QTest::newRow("binary bytes and NULs") << binary;
    // One line of 8 MiB of '=', under a valid header.
    QTest::newRow("huge line") << QByteArray("[Params]\n") + QByteArray(8 << 20, '=');
    QTest::newRow("invalid UTF-8") << QByteArray("[\xFF\xFE]\n\xC3=\x80\xED\xA0\x80\n[Params]\nk=\xF8");
    QTest::newRow("brackets only") << QByteArray("[\n]\n[]\n[[]]\n=\n;\n'");
    // Each of the 200000 newlines becomes "[]\n", giving 200000 empty headers.
    QTest::newRow("many empty sections") << QByteArray(200000, '\n').replace("\n", "[]\n");
}

// Whatever is read, a rewrite reads back as itself and keeps what was written.
void TestIniFile::garbage() {
    QFETCH(QByteArray, file);

    IniDocument document = IniDocument::Parse(View(file));
    (void)document.Read("Params", "k");
    document.Write("Params", "Edit_A1_Text", "12");
    const std::string text = document.Text();
    // Parsing the rewritten text and writing it again must give the same bytes. The first rewrite
    // is a fixed point, so nothing grows or shifts on later saves.
    const IniDocument again = IniDocument::Parse(text);
    QCOMPARE(Bytes(again.Text()), Bytes(text));
    // The lookup uses other letter case than the write, so this also checks that case folding
    // holds on the rewritten text.
    QCOMPARE(again.Read("params", "edit_a1_text").value_or("missing"), "12"s);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
