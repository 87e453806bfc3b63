#pragma once

// Shared parts of the photovoltaic design tools: number reading, page blocks, the report
// actions and the report PDF.

#include <QColor>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "pdf/font.h"
#include "screens/green_energy/pv_common.h"
#include "ui/layout/card.h"

#include <functional>
#include <optional>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace ui {
class CapsuleLabel;
class Card;
struct CardStyle;
class WrapButton;
} // namespace ui

namespace pdf {
class Document;
}

namespace pv {

// The colours of the status texts.
QColor green();
QColor orange();
QColor red();
QColor blueGrey();
QColor greyText();

// Sets the page's texts in Open Sans, the bundled faces behind it for other scripts.
void useOpenSans(QWidget *page);

// The look of the pages' flat cards: a faint border, no shadow, this corner radius, inner
// padding and gap between their items.
ui::CardStyle flatLook(int radius = 14, int padding = 12, int spacing = 6);
// The introduction card that opens a page: a title (16 pixels, weight 700) over a body label.
ui::Card *introCard(QLabel **title, QLabel **body);
// A titled card holding a finished result text and, in orange under it, its warnings; the
// card and the report buttons show while either text is not empty.
struct TextResultCard
{
    ui::Card *card = nullptr;
    QLabel *title = nullptr;
    QLabel *result = nullptr;
    QLabel *warnings = nullptr;
    // The result text ends with a line break, which the page does not show.
    void show(const QString &resultText, const QString &warningsText, QWidget *buttons) const;
};
TextResultCard textResultCard();
// A card with a bold title and one line per entry behind a leading mark.
class InfoCard : public QWidget
{
public:
    explicit InfoCard(const QString &mark, QWidget *parent = nullptr);
    void set(const QString &title, const QStringList &lines);

private:
    QString m_mark;
    QLabel *m_title;
    QVBoxLayout *m_lines;
    QList<QLabel *> m_lineLabels;
};

// A result line: the label at the start, the value at the end (under the label below 420
// pixels of width); both wrap.
class ResRow : public QWidget
{
public:
    explicit ResRow(QWidget *parent = nullptr);
    void set(const QString &label, const QString &value, const QColor &valueColor = {});
    QString value() const;
    QLabel *labelWidget() const { return m_label; }
    QLabel *valueLabel() const { return m_value; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QBoxLayout *m_layout;
    QLabel *m_label;
    QLabel *m_value;
};

// The head of a result card: the status line at the start and a capsule at the end.
struct StatusHead
{
    QLabel *status = nullptr;
    ui::CapsuleLabel *pill = nullptr;
    void set(const QString &statusText, const QString &pillText, const QColor &color);
};
// Adds the head and a divider under it to the card's column.
StatusHead addStatusHead(QVBoxLayout *card);

// A flat card of count result rows with a divider between neighbours, then a gap of 10 and a
// small grey note under them; the rows are appended to rows.
ui::Card *resultRowsCard(int count, QList<ResRow *> &rows, QLabel **note);

// The values the rows show, in order.
QStringList valuesOf(const QList<ResRow *> &rows);

// The row of three equally wide report buttons: Copy (outlined), Share and PDF.
struct ReportButtons
{
    QWidget *row = nullptr;
    ui::WrapButton *copy = nullptr;
    ui::WrapButton *share = nullptr;
    ui::WrapButton *pdf = nullptr;
    void setTexts(const QString &copyText, const QString &shareText, const QString &pdfText);
};
ReportButtons reportButtons();
// Copy puts the report on the clipboard and confirms with the copied message while the page is
// shown, Share hands it over with the subject, PDF runs the action.
void connectReportButtons(QWidget *page, const ReportButtons &buttons, const std::function<QString()> &report,
                          const std::function<QString()> &copiedMessage, const std::function<QString()> &subject,
                          const std::function<void()> &pdf);

// A row of a table of sizes: a tinted card with the size in heavy type at the start (as wide as
// widestSize), the texts beside it and a pass or fail mark at the end.
struct SizeRow
{
    ui::Card *card = nullptr;
    QLabel *size = nullptr;
    QVBoxLayout *texts = nullptr;
    QLabel *mark = nullptr;
    int state = -1;
    // 1: a green check on faint green; 0: a red cross on faint red; -1: no mark on faint blue-grey.
    void setState(int rowState);
};
SizeRow sizeRow(const QString &size, const QString &widestSize);

// Two buttons side by side, or one under the other, each as wide as the row, where a label does
// not fit its room on one line: the first button takes the width the second leaves (a Calculate
// beside its Reset), or both are equally wide.
enum class Pair { FirstFills, Equal };
QWidget *buttonPair(QAbstractButton *first, QAbstractButton *second, Pair pair);

// Puts the text on the clipboard and, while the page is still shown, confirms with the message.
void copyReport(QWidget *page, const QString &text, const std::function<QString()> &copiedMessage);
void shareReport(const QString &text, const QString &subject);

// The text without the pictographs U+1F000 to U+1FAFF; every other code unit stays in order.
QString withoutPictographs(const QString &text);

// The report document: on A4 with a margin of 24 points, the title at 18 points in bold, a gap,
// the product line at 10 points, a gap of 10, a divider, a gap (10 points by default) and the
// report text (10 points by default), flowing onto further pages when it does not fit (unless on
// one page); with a footer, a divider and the footer at 8 points at the foot of each page.
enum class PdfFonts {
    OpenSansOnly,        // the regular face for every text, the bold title too
    OpenSansWithSymbols, // the regular face for every text; Noto Sans Symbols 2, then Noto Sans
    OpenSansPair,        // regular and bold; the built-in face when either is missing
};
struct PdfReport
{
    QString title;
    QString subtitle = u"Velmora"_qs;
    QString text;
    double titleGap = 6;
    PdfFonts fonts = PdfFonts::OpenSansPair;
    double textSize = 10;
    double ruleGap = 10; // between the divider and the text
    double lineSpacing = 1; // of the report text, a factor of its natural line height
    // One page with the text as one block; the lines that do not fit are left off.
    bool onePage = false;
    QString footer{};
};
// Nothing when a font the report needs cannot be had (OpenSansOnly and OpenSansWithSymbols).
std::optional<pdf::Document> reportDocument(const PdfReport &report);
// The report on one page: whole where it fits, else with shorter gaps and lines, then with its
// text smaller (down to 7 points); a report still too long keeps the lines that fit
// and ends with the line shortened, which says so.
std::optional<pdf::Document> fittedReportDocument(const PdfReport &report, const QString &shortened);
// A document reportDocument made, or (none made) platform::ReportNotMade thrown for its fonts.
pdf::Document madeReport(std::optional<pdf::Document> document);
// Builds the document and hands it to the print dialog (no job name); false when no document
// (the page told why).
bool printReport(const PdfReport &report);
// Builds the document and shares it as a PDF file under the name; false when no document or
// the share did not happen (the page told why).
bool shareReportPdf(const PdfReport &report, const QString &fileName);

// The regular and bold Open Sans faces of a page's reports, read once and kept.
class PdfFontPair
{
public:
    // Reads both faces unless both are there already; false when either cannot be had.
    bool ensure();
    bool ready() const { return !m_regular.isNull() && !m_bold.isNull(); }
    const pdf::Font &regular() const { return m_regular; }
    const pdf::Font &bold() const { return m_bold; }

private:
    pdf::Font m_regular;
    pdf::Font m_bold;
};
// On A4 with a margin of 24 points: the title at 14 points in bold, a gap of 12 and the text as
// one justified paragraph at 10 points, then 5 mm of space; symbols Open Sans lacks come from Noto.
pdf::Document paragraphReport(const PdfFontPair &fonts, const QString &title, const QString &text);
// Reads the fonts and hands that document to the print dialog (no job name), its text taken
// when the dialog lays it out; false when the fonts cannot be had (the page told so) or nothing
// was printed.
bool printParagraphReport(PdfFontPair &fonts, const QString &title, const std::function<QString()> &text);

// The local time now: "yyyy-MM-dd HH:mm:ss.zzz", three digits of microseconds added when they
// are not zero.
QString reportTimestamp();
// Title, rule, "dateLabel: timestamp", rule, the body and a line break, then a rule,
// "warningsLabel:" and the warnings when there are warnings; every line ends with a line break.
QString datedReport(const QString &title, const QString &dateLabel, const QString &timestamp, const QString &body,
                    const QString &warningsLabel, const QString &warningsText);
// That report dated now (reportTimestamp()) with the result text, or the not-calculated text
// when there is none.
QString datedResultReport(const QString &title, const QString &resultText, const QString &notCalculated,
                          const QString &warningsText);

} // namespace pv
