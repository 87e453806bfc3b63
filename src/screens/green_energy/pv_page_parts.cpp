#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/pv_field_messages.h"

#include "core/bidi_text.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "ui/page/action_row.h"
#include "ui/layout/capsule_label.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <QDateTime>

#include <algorithm>
#include <chrono>

namespace pv {

namespace {

constexpr double kPdfMargin = 24;
constexpr double kPdfTitleSize = 18;
constexpr double kPdfTextSize = 10;
// The smallest report text a page is fitted with.
constexpr double kPdfSmallestTextSize = 7;

} // namespace

void FieldMessages::show(ui::TextField *field, Message message)
{
    std::erase_if(m_shown, [field](const auto &shown) { return shown.first == field; });
    if (message)
        m_shown.emplace_back(field, message);
    field->setErrorText(message ? (AppLocalizations::of().*message)() : QString());
}

void FieldMessages::retranslate() const
{
    const AppLocalizations &l = AppLocalizations::of();
    for (const auto &[field, message] : m_shown)
        field->setErrorText((l.*message)());
}

QColor green()
{
    return QColor(0x4C, 0xAF, 0x50);
}

QColor orange()
{
    return QColor(0xFF, 0x98, 0x00);
}

QColor red()
{
    return QColor(0xF4, 0x43, 0x36);
}

QColor blueGrey()
{
    return QColor(0x60, 0x7D, 0x8B);
}

void useOpenSans(QWidget *page)
{
    page->setStyleSheet(theme::openSansPageStyleSheet());
}

QColor greyText()
{
    return QColor(0x61, 0x61, 0x61);
}

ui::CardStyle flatLook(int radius, int padding, int spacing)
{
    return {.radius = qreal(radius), .elevation = 0, .padding = padding, .spacing = spacing, .border = QColor(0, 0, 0, 31)};
}

ui::Card *introCard(QLabel **title, QLabel **body)
{
    ui::Card *card = ui::titledCard(*title = ui::styledLabel({16, 700}), pv::flatLook(14, 12, 8));
    *body = ui::plainLabel();
    card->contentLayout()->addWidget(*body);
    return card;
}

TextResultCard textResultCard()
{
    TextResultCard r;
    r.card = ui::titledCard(r.title = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 8));
    r.result = new ui::WrapLabel;
    r.warnings = new ui::WrapLabel;
    ui::setTextColor(r.warnings, orange());
    r.card->contentLayout()->addWidget(r.result);
    r.card->contentLayout()->addWidget(r.warnings);
    return r;
}

void TextResultCard::show(const QString &resultText, const QString &warningsText, QWidget *buttons) const
{
    const bool shown = !resultText.isEmpty() || !warningsText.isEmpty();
    card->setVisible(shown);
    buttons->setVisible(shown);
    result->setText(resultText.endsWith(u'\n') ? resultText.chopped(1) : resultText);
    result->setVisible(!resultText.isEmpty());
    warnings->setText(warningsText);
    warnings->setVisible(!warningsText.isEmpty());
}

InfoCard::InfoCard(const QString &mark, QWidget *parent)
    : QWidget(parent)
    , m_mark(mark)
    , m_title(ui::styledLabel({.weight = 900, .breakWords = true}))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ui::Card *card = ui::card(pv::flatLook());
    card->contentLayout()->addWidget(m_title);
    card->contentLayout()->addSpacing(2);
    m_lines = new QVBoxLayout;
    m_lines->setSpacing(4);
    card->contentLayout()->addLayout(m_lines);
    outer->addWidget(card);
}

void InfoCard::set(const QString &title, const QStringList &lines)
{
    m_title->setText(title);
    while (m_lineLabels.size() < lines.size()) {
        QLabel *l = ui::styledLabel({.breakWords = true});
        m_lines->addWidget(l);
        m_lineLabels << l;
    }
    for (qsizetype i = 0; i < m_lineLabels.size(); ++i) {
        m_lineLabels[i]->setVisible(i < lines.size());
        if (i < lines.size())
            m_lineLabels[i]->setText(m_mark + lines[i]);
    }
}

ResRow::ResRow(QWidget *parent)
    : QWidget(parent)
    , m_label(ui::styledLabel({0, 600}))
    , m_value(ui::styledLabel({0, 900}))
{
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 4, 0, 4);
    m_layout->setSpacing(10);
    m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_layout->addWidget(m_label, 3);
    m_layout->addWidget(m_value, 2);
}

void ResRow::resizeEvent(QResizeEvent *event)
{
    // In a narrow window the value goes under its label.
    const auto direction = event->size().width() < 420 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (m_layout->direction() != direction) {
        m_layout->setDirection(direction);
        m_layout->setSpacing(direction == QBoxLayout::TopToBottom ? 2 : 10);
    }
    QWidget::resizeEvent(event);
}

void ResRow::set(const QString &labelText, const QString &value, const QColor &valueColor)
{
    m_label->setText(labelText);
    m_value->setText(value);
    ui::setTextColor(m_value, valueColor.isValid() ? valueColor : theme::colors().text);
}

QString ResRow::value() const
{
    return m_value->text();
}

void StatusHead::set(const QString &statusText, const QString &pillText, const QColor &color)
{
    status->setText(statusText);
    ui::setTextColor(status, color);
    pill->setText(pillText);
    pill->setColor(color);
}

StatusHead addStatusHead(QVBoxLayout *card)
{
    StatusHead h;
    // Side by side, or the pill below the status where the two do not fit one line.
    auto *head = new ui::FieldRowLayout;
    head->setSpacing(10);
    h.status = ui::styledLabel({0, 900});
    h.pill = new ui::CapsuleLabel;
    // Side by side only where each has this much room; a narrower pill would wrap word by word.
    constexpr int kSideBySide = 160;
    h.status->setMinimumWidth(kSideBySide);
    h.pill->setMinimumWidth(kSideBySide);
    head->addWidget(h.status, 1);
    head->addWidget(h.pill, 1);
    card->addLayout(head);
    card->addWidget(ui::divider());
    return h;
}

ui::Card *resultRowsCard(int count, QList<ResRow *> &rows, QLabel **note)
{
    ui::Card *card = ui::card(pv::flatLook());
    card->contentLayout()->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            card->contentLayout()->addWidget(ui::divider());
        auto *row = new ResRow;
        card->contentLayout()->addWidget(row);
        rows << row;
    }
    card->contentLayout()->addSpacing(10);
    *note = ui::styledLabel({12, 0, greyText()});
    card->contentLayout()->addWidget(*note);
    return card;
}

QStringList valuesOf(const QList<ResRow *> &rows)
{
    QStringList out;
    for (const ResRow *r : rows)
        out << r->value();
    return out;
}

void ReportButtons::setTexts(const QString &copyText, const QString &shareText, const QString &pdfText)
{
    copy->setText(ui::escapeMnemonic(copyText));
    share->setText(ui::escapeMnemonic(shareText));
    pdf->setText(ui::escapeMnemonic(pdfText));
}

QWidget *buttonPair(QAbstractButton *first, QAbstractButton *second, Pair pair)
{
    const auto widths = pair == Pair::Equal ? ui::ActionRow::Widths::Equal : ui::ActionRow::Widths::FirstFills;
    auto *row = new ui::ActionRow(widths, ui::ActionRow::Stacked::FullWidth);
    row->addButton(first);
    row->addButton(second);
    return row;
}

ReportButtons reportButtons()
{
    ReportButtons r;
    // Side by side where three fit, else one under the other.
    auto *grid = new ui::FormGrid(0, 380);
    grid->setSpacing(8, 8);
    r.row = grid;
    r.copy = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined);
    r.share = ui::iconButton(u"share");
    r.pdf = ui::iconButton(u"picture_as_pdf");
    for (ui::WrapButton *b : {r.copy, r.share, r.pdf})
        grid->addCell(b);
    return r;
}

void connectReportButtons(QWidget *page, const ReportButtons &buttons, const std::function<QString()> &report,
                          const std::function<QString()> &copiedMessage, const std::function<QString()> &subject,
                          const std::function<void()> &pdf)
{
    QObject::connect(buttons.copy, &QPushButton::clicked, page,
                     [page, report, copiedMessage] { copyReport(page, report(), copiedMessage); });
    QObject::connect(buttons.share, &QPushButton::clicked, page, [report, subject] { shareReport(report(), subject()); });
    QObject::connect(buttons.pdf, &QPushButton::clicked, page, pdf);
}

SizeRow sizeRow(const QString &size, const QString &widestSize)
{
    SizeRow r;
    r.card = ui::card({.radius = 10, .elevation = 0, .padding = 10, .border = QColor(0x60, 0x7D, 0x8B, 40)});
    auto *line = new QHBoxLayout;
    line->setSpacing(10);
    r.size = ui::styledLabel({0, 900});
    r.size->setWordWrap(false);
    r.size->setText(size);
    r.size->setFixedWidth(r.size->fontMetrics().horizontalAdvance(widestSize) + 8);
    line->addWidget(r.size, 0, Qt::AlignVCenter);
    r.texts = new QVBoxLayout;
    r.texts->setSpacing(2);
    line->addLayout(r.texts, 1);
    r.mark = new QLabel;
    r.mark->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    line->addWidget(r.mark, 0, Qt::AlignVCenter);
    r.card->contentLayout()->addLayout(line);
    r.setState(-1);
    return r;
}

void SizeRow::setState(int rowState)
{
    state = rowState;
    mark->setVisible(state >= 0);
    if (state >= 0)
        mark->setPixmap(state == 1 ? ui::Icon::pixmap(u"check_circle", 20, green())
                                   : ui::Icon::pixmap(u"cancel", 20, red()));
    QColor tint = state == 1 ? green() : state == 0 ? red() : blueGrey();
    tint.setAlphaF(0.08f);
    card->setColor(tint);
}

void copyReport(QWidget *page, const QString &text, const std::function<QString()> &copiedMessage)
{
    const QPointer<QWidget> guard(page);
    platform::clipboard().setText(text);
    if (guard && guard->isVisible())
        ui::SnackBar::show(guard, copiedMessage());
}

void shareReport(const QString &text, const QString &subject)
{
    platform::shareReportText(text, subject);
}

QString withoutPictographs(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(c, text[i + 1]);
            if (cp < 0x1F000 || cp > 0x1FAFF) {
                out += c;
                out += text[i + 1];
            }
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::optional<pdf::Document> reportDocument(const PdfReport &report)
{
    platform::FontSource &source = platform::fontSource();
    pdf::Theme theme;
    const pdf::Font regular = source.assetFont(u"OpenSans-Regular.ttf"_qs);
    switch (report.fonts) {
    case PdfFonts::OpenSansOnly:
        if (regular.isNull())
            return std::nullopt;
        theme = pdf::Theme::withFonts(regular, regular);
        break;
    case PdfFonts::OpenSansWithSymbols: {
        const pdf::Font noto = source.assetFont(u"NotoSans-Regular.ttf"_qs);
        const pdf::Font symbols = source.assetFont(u"NotoSansSymbols2-Regular.ttf"_qs);
        if (regular.isNull() || noto.isNull() || symbols.isNull())
            return std::nullopt;
        theme = pdf::Theme::withFonts(regular, regular, {symbols, noto});
        break;
    }
    case PdfFonts::OpenSansPair: {
        const pdf::Font bold = source.assetFont(u"OpenSans-Bold.ttf"_qs);
        if (!regular.isNull() && !bold.isNull())
            theme = pdf::Theme::withFonts(regular, bold);
        break;
    }
    }
    theme.baseSize = kPdfTextSize;

    pdf::Document document(theme);
    document.setTitle(report.title);
    const pdf::PageFormat format = pdf::PageFormat::a4().withMargins(kPdfMargin);
    const QString title = report.title;
    const QString subtitle = report.subtitle;
    const double titleGap = report.titleGap;
    const double textSize = report.textSize;
    const double ruleGap = report.ruleGap;
    const double lineSpacing = report.lineSpacing;
    auto head = [title, subtitle, titleGap, ruleGap] {
        std::vector<pdf::WidgetPtr> out;
        out.push_back(pdf::text(title, {.size = kPdfTitleSize, .bold = true}));
        out.push_back(pdf::vgap(titleGap));
        out.push_back(pdf::text(subtitle, {.size = kPdfTextSize}));
        out.push_back(pdf::vgap(10));
        out.push_back(pdf::divider({.height = 1}));
        out.push_back(pdf::vgap(ruleGap));
        return out;
    };
    pdf::MultiPage pages;
    pages.format = format;
    if (!report.footer.isEmpty()) {
        const QString footer = report.footer;
        pages.footer = [footer](const pdf::PageContext &) {
            return pdf::column({pdf::divider({.height = 1}), pdf::text(footer, {.size = 8})});
        };
    }
    // On one page the text is one block and the lines that do not fit are left off; otherwise
    // one block per paragraph, so that the text can continue on the next page.
    if (report.onePage)
        pages.maxPages = 1;
    const QStringList blocks = report.onePage ? QStringList{report.text} : report.text.split(u'\n');
    pages.build = [head, blocks, textSize, lineSpacing](const pdf::PageContext &) {
        std::vector<pdf::WidgetPtr> out = head();
        for (const QString &block : blocks)
            out.push_back(pdf::text(block.isEmpty() ? u" "_qs : block, {.size = textSize, .lineSpacing = lineSpacing}));
        return out;
    };
    document.addPage(std::move(pages));
    return document;
}

std::optional<pdf::Document> fittedReportDocument(const PdfReport &report, const QString &shortened)
{
    PdfReport flowing = report;
    flowing.onePage = false;
    std::optional<pdf::Document> document = reportDocument(flowing);
    if (!document || document->pageCount() <= 1)
        return document;
    const auto oneOrNone = [](const PdfReport &r) -> std::optional<pdf::Document> {
        std::optional<pdf::Document> d = reportDocument(r);
        if (!d || d->pageCount() != 1)
            return std::nullopt;
        return d;
    };
    // Tighter steps, still clear of the glyphs of the next line.
    PdfReport tight = flowing;
    tight.titleGap = std::min(report.titleGap, 4.0);
    tight.ruleGap = std::min(report.ruleGap, 6.0);
    for (const double spacing : {0.92, 0.85, 0.8}) {
        tight.lineSpacing = report.lineSpacing * spacing;
        if (std::optional<pdf::Document> fitted = oneOrNone(tight))
            return fitted;
    }
    // Then smaller type, down to a size still read with ease.
    for (const double size : {9.0, 8.4, 7.8, 7.4, kPdfSmallestTextSize}) {
        tight.textSize = std::min(report.textSize, size);
        if (std::optional<pdf::Document> fitted = oneOrNone(tight))
            return fitted;
    }
    // Lines with Arabic letters stand higher than the letters need (the Arabic face's line):
    // they close up further.
    if (core::hasRightToLeftLetters(report.text))
        for (const double spacing : {0.72, 0.66}) {
            tight.lineSpacing = report.lineSpacing * spacing;
            if (std::optional<pdf::Document> fitted = oneOrNone(tight))
                return fitted;
        }
    // Still too long: as many of its lines as fit, and a line that says the page is shortened.
    const QStringList lines = report.text.split(u'\n');
    qsizetype low = 0, high = lines.size() - 1;
    std::optional<pdf::Document> best;
    while (low <= high) {
        const qsizetype kept = (low + high) / 2;
        PdfReport cut = tight;
        cut.text = QStringList(lines.mid(0, kept)).join(u'\n') + u'\n' + shortened;
        if (std::optional<pdf::Document> fitted = oneOrNone(cut)) {
            best = std::move(fitted);
            low = kept + 1;
        } else {
            high = kept - 1;
        }
    }
    if (best)
        return best;
    PdfReport cut = tight;
    cut.onePage = true;
    cut.text = shortened;
    return reportDocument(cut);
}

pdf::Document madeReport(std::optional<pdf::Document> document)
{
    if (!document)
        throw platform::ReportNotMade(platform::ReportFailure::FontsUnreadable);
    return std::move(*document);
}

bool printReport(const PdfReport &report)
{
    if (!platform::reportMade([&report] { madeReport(reportDocument(report)); }))
        return false;
    // The same A4 document whatever paper the dialog picks.
    return platform::printService().layoutPdf(
        [report](const pdf::PageFormat &) { return madeReport(reportDocument(report)); });
}

bool shareReportPdf(const PdfReport &report, const QString &fileName)
{
    const std::optional<QByteArray> bytes =
        platform::reportBytes([&report] { return madeReport(reportDocument(report)).save(); });
    if (!bytes)
        return false;
    const platform::ShareResult saved = platform::shareService().shareFile(*bytes, fileName, u"application/pdf"_qs);
    platform::reportSaved(saved);
    return saved.shared();
}

bool PdfFontPair::ensure()
{
    if (ready())
        return true;
    platform::FontSource &source = platform::fontSource();
    const pdf::Font regular = source.assetFont(u"OpenSans-Regular.ttf"_qs);
    const pdf::Font bold = regular.isNull() ? pdf::Font() : source.assetFont(u"OpenSans-Bold.ttf"_qs);
    if (regular.isNull() || bold.isNull())
        return false;
    m_regular = regular;
    m_bold = bold;
    return true;
}

pdf::Document paragraphReport(const PdfFontPair &fonts, const QString &title, const QString &text)
{
    std::vector<pdf::Font> fallback;
    platform::FontSource &source = platform::fontSource();
    for (const QString &file : {u"NotoSansSymbols2-Regular.ttf"_qs, u"NotoSans-Regular.ttf"_qs})
        if (const pdf::Font f = source.assetFont(file); !f.isNull())
            fallback.push_back(f);
    pdf::Theme theme = pdf::Theme::withFonts(fonts.regular(), fonts.bold(), fallback);
    theme.baseSize = kPdfTextSize;
    pdf::Document document(theme);
    document.setTitle(title);
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(kPdfMargin);
    pages.build = [title, text](const pdf::PageContext &) {
        std::vector<pdf::WidgetPtr> out;
        out.push_back(pdf::text(title, {.size = 14, .bold = true}));
        out.push_back(pdf::vgap(12));
        out.push_back(pdf::text(text, {.size = kPdfTextSize}, pdf::HAlign::Justify));
        out.push_back(pdf::vgap(72 / 25.4 * 5));
        return out;
    };
    document.addPage(std::move(pages));
    return document;
}

bool printParagraphReport(PdfFontPair &fonts, const QString &title, const std::function<QString()> &text)
{
    if (!fonts.ensure()) {
        platform::reportNotMade(platform::ReportFailure::FontsUnreadable);
        return false;
    }
    // The same A4 document whatever paper the dialog picks.
    return platform::printService().layoutPdf(
        [fonts, title, text](const pdf::PageFormat &) { return paragraphReport(fonts, title, text()); });
}

QString reportTimestamp()
{
    using namespace std::chrono;
    const qint64 us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    QString out = QDateTime::fromMSecsSinceEpoch(us / 1000).toString(u"yyyy-MM-dd HH:mm:ss.zzz"_qs);
    if (us % 1000 != 0)
        out += QString::number(us % 1000).rightJustified(3, u'0');
    return out;
}

QString datedReport(const QString &title, const QString &dateLabel, const QString &timestamp, const QString &body,
                    const QString &warningsLabel, const QString &warningsText)
{
    QString t;
    t += title + u'\n';
    t += u"—\n"_qs;
    t += dateLabel + u": "_qs + timestamp + u'\n';
    t += u"—\n"_qs;
    t += body + u'\n';
    if (!warningsText.isEmpty()) {
        t += u"—\n"_qs;
        t += warningsLabel + u":\n"_qs;
        t += warningsText + u'\n';
    }
    return t;
}

QString datedResultReport(const QString &title, const QString &resultText, const QString &notCalculated,
                          const QString &warningsText)
{
    const AppLocalizations &l = AppLocalizations::of();
    return datedReport(title, l.pv_common_date(), reportTimestamp(), resultText.isEmpty() ? notCalculated : resultText,
                       l.pv_common_warnings(), warningsText);
}

} // namespace pv
