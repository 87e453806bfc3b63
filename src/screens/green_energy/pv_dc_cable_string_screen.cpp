#include "screens/green_energy/pv_dc_cable_string_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "pdf/document.h"
#include "pdf/widgets.h"
#include "platform/font_source.h"
#include "platform/haptics.h"
#include "platform/pdf_preview.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_dc_string;

namespace {

constexpr double kPdfPadding = 24;
constexpr double kPdfTextSize = 11;

// The preview of the report: the title in the bar, print and share below the pages. The paper
// is A4 with 2 cm margins or Letter with 1 inch ones, after the region, without a choice.
class PdfViewPage : public ui::ToolScreen
{
public:
    PdfViewPage(const QString &title, platform::DocumentBuilder build)
        : m_appBar(new ui::AppBar(title, ui::AppBar::Form::Centered, this))
        , m_preview(new platform::PdfPreview(std::move(build), QString(), this))
    {
        m_appBar->setBackButtonVisible(true);
        connect(m_appBar, &ui::AppBar::backRequested, this, [this] { pop(); });
        m_preview->setPaperFormats(pdf::PageFormat::a4().withMargins(2 * pdf::kCm),
                                   pdf::PageFormat::letter().withMargins(pdf::kInch));
        m_preview->setPaper(platform::PdfPreview::regionPaper(QLocale::system().territory()));
        m_preview->setPaperChoiceVisible(false);
        m_preview->setPrintFollowsDialog(true);
        m_preview->setShareFileName(u"document.pdf"_qs);
        setPage({m_appBar}, m_preview);
        retranslate();
    }

    void retranslate() override
    {
        m_preview->setLabels({QCoreApplication::translate("QPrintDialog", "Print"),
                              AppLocalizations::of().pv_dc_string_btn_share()});
        m_preview->setPageLabel(AppLocalizations::of().rad_msg_30());
    }

private:
    ui::AppBar *m_appBar;
    platform::PdfPreview *m_preview;
};

} // namespace

PvDcCableStringScreen::PvDcCableStringScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);
    m_impCtrl = ui::numberField(u"10.5"_qs, {.unit = u"A"_qs});
    m_vmppCtrl = ui::numberField(u"550"_qs, {.unit = u"V"_qs});
    m_parallelCtrl = ui::numberField(u"1"_qs);
    m_lengthCtrl = ui::numberField(u"30"_qs, {.unit = u"m"_qs});
    m_limitCtrl = ui::numberField(u"1.5"_qs, {.unit = u"%"_qs});
    for (ui::NumberField *f : {m_impCtrl, m_vmppCtrl, m_parallelCtrl, m_lengthCtrl, m_limitCtrl}) {
        body->addWidget(f);
        connect(f, &ui::TextField::textEdited, this, [this, f] {
            validate(f);
            refreshTable();
        });
    }
    m_conductorDrop = new ui::DropDown;
    m_conductorDrop->addItem(QString());
    m_conductorDrop->addItem(QString());
    connect(m_conductorDrop, &ui::DropDown::activated, this, [this](int i) {
        m_conductor = i == 1 ? DcConductor::aluminum : DcConductor::copper;
        refreshResults();
    });
    body->addWidget(m_conductorDrop);
    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvDcCableStringScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_resultCard = ui::card(pv::flatLook());
    QVBoxLayout *card = m_resultCard->contentLayout();
    card->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto *row = new pv::ResRow;
        card->addWidget(row);
        m_rows << row;
    }
    m_noteLabel = ui::styledLabel({0, 0, pv::red()});
    m_noteLabel->setContentsMargins(0, 8, 0, 0);
    card->addWidget(m_noteLabel);
    body->addWidget(m_resultCard);

    m_tableCard = ui::titledCard(m_tableTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 8));
    for (double size : kSizes) {
        pv::SizeRow r = pv::sizeRow(core::toFixed(size, 1) + u" mm²"_qs, u"50.0 mm²"_qs);
        QLabel *text = ui::plainLabel();
        r.texts->addWidget(text);
        m_tableCard->contentLayout()->addWidget(r.card);
        m_table << r;
        m_tableTexts << text;
    }
    body->addWidget(m_tableCard);

    m_buttons = pv::reportButtons();
    pv::connectReportButtons(
        this, m_buttons, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_dc_string_snack_copied(); },
        [] { return AppLocalizations::of().pv_dc_string_share_subject(); }, [this] { openPdf(); });
    body->addWidget(m_buttons.row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

QString PvDcCableStringScreen::matTxt() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m_conductor == DcConductor::aluminum ? l.pv_dc_string_mat_al() : l.pv_dc_string_mat_cu();
}

void PvDcCableStringScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_dc_string_title());
    m_impCtrl->setLabel(l.pv_dc_string_label_imp());
    m_vmppCtrl->setLabel(l.pv_dc_string_label_vmpp());
    m_parallelCtrl->setLabel(l.pv_dc_string_label_parallel());
    m_lengthCtrl->setLabel(l.pv_dc_string_label_len());
    m_limitCtrl->setLabel(l.pv_dc_string_label_limit());
    m_conductorDrop->setLabel(l.pv_dc_string_label_mat());
    m_conductorDrop->setItemTexts({l.pv_dc_string_mat_cu(), l.pv_dc_string_mat_al()});
    m_calcButton->setText(ui::escapeMnemonic(l.pv_dc_string_btn_calc()));
    m_tableTitle->setText(l.pv_dc_string_table_title());
    m_buttons.setTexts(l.pv_dc_string_btn_copy(), l.pv_dc_string_btn_share(), l.pv_dc_string_btn_pdf());
    for (ui::NumberField *f : {m_impCtrl, m_vmppCtrl, m_parallelCtrl, m_lengthCtrl, m_limitCtrl})
        if (f->hasError())
            validate(f);
    refreshResults();
}

bool PvDcCableStringScreen::validate(ui::NumberField *field) const
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(field->text());
    QString error;
    if (!v || !(*v > 0))
        error = l.pv_dc_string_required();
    else if (!std::isfinite(*v))
        error = l.common_invalid();
    field->setErrorText(error);
    return error.isEmpty();
}

void PvDcCableStringScreen::calc()
{
    pv::dropFocus(this);
    m_result.reset();
    m_note.clear();
    refreshResults();

    const AppLocalizations &l = AppLocalizations::of();
    bool valid = true;
    for (ui::NumberField *f : {m_impCtrl, m_vmppCtrl, m_parallelCtrl, m_lengthCtrl, m_limitCtrl})
        valid = validate(f) && valid;
    if (!valid) {
        ui::SnackBar::show(this, l.pv_dc_string_fix_inputs());
        return;
    }
    Inputs in;
    in.imp = *pv::readDecimal(m_impCtrl->text());
    in.vmpp = *pv::readDecimal(m_vmppCtrl->text());
    in.parallel = pv::readDecimal(m_parallelCtrl->text()).value_or(1);
    in.length = *pv::readDecimal(m_lengthCtrl->text());
    in.limit = *pv::readDecimal(m_limitCtrl->text());
    in.conductor = m_conductor;
    const Result r = calculate(in);
    const SizeDrop &d = r.chosen;
    if (!std::isfinite(d.dropVolts) || !std::isfinite(d.dropPercent) || !std::isfinite(d.lossWatts)) {
        // A drop past the range of numbers gives no size.
        ui::NumberField *blame = !std::isfinite(in.imp * stringCount(in.parallel)) ? m_impCtrl
                                 : !std::isfinite(d.dropVolts)                      ? m_lengthCtrl
                                 : !std::isfinite(d.dropPercent)                    ? m_vmppCtrl
                                                                                    : m_impCtrl;
        blame->setErrorText(l.common_invalid());
        ui::SnackBar::show(this, l.pv_dc_string_fix_inputs());
        return;
    }
    m_result = r;
    if (!r.met)
        m_note = l.pv_dc_string_note_not_met();
    refreshResults();
    platform::haptics().pulse(r.met ? platform::Haptics::Pulse::Light : platform::Haptics::Pulse::Medium);
}

void PvDcCableStringScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool shown = m_result.has_value();
    for (QWidget *w : std::initializer_list<QWidget *>{m_resultCard, m_tableCard, m_buttons.row})
        w->setVisible(shown);
    if (!shown)
        return;
    const SizeDrop &d = m_result->chosen;
    m_rows[0]->set(l.pv_dc_string_r_suggested(), core::toFixed(d.size, 1) + u" mm²"_qs);
    m_rows[1]->set(l.pv_dc_string_r_vdrop_v(), core::toFixed(d.dropVolts, 2) + u" V"_qs);
    m_rows[2]->set(l.pv_dc_string_r_vdrop_pct(), core::toFixed(d.dropPercent, 2) + u" %"_qs);
    m_rows[3]->set(l.pv_dc_string_r_loss(), core::toFixed(d.lossWatts, 1) + u" W"_qs);
    m_noteLabel->setText(m_note);
    m_noteLabel->setVisible(!m_note.isEmpty());
    refreshTable();
}

void PvDcCableStringScreen::refreshTable()
{
    if (!m_result)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    Inputs in;
    in.imp = pv::readDecimal(m_impCtrl->text()).value_or(0);
    in.vmpp = pv::readDecimal(m_vmppCtrl->text()).value_or(0);
    in.parallel = pv::readDecimal(m_parallelCtrl->text()).value_or(1);
    in.length = pv::readDecimal(m_lengthCtrl->text()).value_or(0);
    in.limit = pv::readDecimal(m_limitCtrl->text()).value_or(0);
    in.conductor = m_conductor;
    for (int i = 0; i < m_table.size(); ++i) {
        const SizeDrop d = dropAt(in, kSizes[size_t(i)]);
        // Numbers past the range of numbers (a field typed as such) show no mark.
        const bool finite = std::isfinite(d.dropVolts) && std::isfinite(d.dropPercent) && std::isfinite(d.lossWatts)
                            && !std::isnan(in.limit);
        m_tableTexts[i]->setText(finite ? l.pv_dc_string_table_row(core::toFixed(d.dropVolts, 2),
                                                                   core::toFixed(d.dropPercent, 2),
                                                                   core::toFixed(d.lossWatts, 1))
                                        : l.pv_dc_string_table_row(u"-"_qs, u"-"_qs, u"-"_qs));
        m_table[i].setState(finite ? (tablePasses(d.dropPercent, in.limit) ? 1 : 0) : -1);
    }
}

QStringList PvDcCableStringScreen::resultValues() const
{
    return pv::valuesOf(m_rows);
}

QStringList PvDcCableStringScreen::tableRows() const
{
    QStringList out;
    for (int i = 0; i < m_table.size(); ++i)
        out << m_table[i].size->text() + u" | "_qs + m_tableTexts[i]->text();
    return out;
}

QList<int> PvDcCableStringScreen::tableStates() const
{
    QList<int> out;
    for (const pv::SizeRow &r : m_table)
        out << r.state;
    return out;
}

QString PvDcCableStringScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    const auto value = [this](double SizeDrop::*member, int decimals, const QString &unit) {
        return (m_result ? core::toFixed(m_result->chosen.*member, decimals) : u"-"_qs) + unit;
    };
    core::TextReport t(l.pv_dc_string_report_title());
    t.text(dash);
    t.line(l.pv_dc_string_r_imp(), m_impCtrl->text(), u"A"_qs);
    t.line(l.pv_dc_string_r_vmpp(), m_vmppCtrl->text(), u"V"_qs);
    t.line(l.pv_dc_string_r_parallel(), m_parallelCtrl->text());
    t.line(l.pv_dc_string_r_mat(), matTxt());
    t.line(l.pv_dc_string_r_len(), m_lengthCtrl->text(), u"m"_qs);
    t.line(l.pv_dc_string_r_limit(), m_limitCtrl->text(), u"%"_qs);
    t.text(dash);
    t.line(l.pv_dc_string_r_suggested(), value(&SizeDrop::size, 1, u" mm²"_qs));
    t.line(l.pv_dc_string_r_vdrop_v(), value(&SizeDrop::dropVolts, 2, u" V"_qs));
    t.line(l.pv_dc_string_r_vdrop_pct(), value(&SizeDrop::dropPercent, 2, u" %"_qs));
    t.line(l.pv_dc_string_r_loss(), value(&SizeDrop::lossWatts, 1, u" W"_qs));
    t.text(dash);
    if (!m_note.isEmpty())
        t.text(m_note);
    t.blank();
    t.text(l.pv_dc_string_report_note());
    return t.toText(core::TextReport::Ending::Newline).trimmed();
}

pdf::Document PvDcCableStringScreen::pdfDocument(const pdf::PageFormat &format) const
{
    platform::FontSource &source = platform::fontSource();
    const pdf::Font regular = source.assetFont(u"OpenSans-Regular.ttf"_qs);
    const pdf::Font bold = source.assetFont(u"OpenSans-Bold.ttf"_qs);
    platform::requireReportFonts({regular, bold});
    pdf::Theme theme = pdf::Theme::withFonts(regular, bold);
    theme.baseSize = kPdfTextSize;
    pdf::Document document(theme);
    pdf::Page page;
    page.format = format;
    const QString text = reportText();
    page.build = [text](const pdf::PageContext &) {
        return pdf::padding(pdf::text(text, {.size = kPdfTextSize}), pdf::Insets::all(kPdfPadding));
    };
    document.addPage(std::move(page));
    return document;
}

void PvDcCableStringScreen::openPdf()
{
    if (!isVisible())
        return;
    // No preview of a report that cannot be made.
    if (!platform::reportMade([this] { pdfDocument(pdf::PageFormat::a4()); }))
        return;
    const QPointer<const PvDcCableStringScreen> self(this);
    const ui::PageStackScope inStack(parentWidget());
    push(new PdfViewPage(AppLocalizations::of().pv_dc_string_btn_pdf(), [self](const pdf::PageFormat &format) {
        if (!self)
            throw platform::ReportNotMade(platform::ReportFailure::NotBuilt);
        return self->pdfDocument(format);
    }));
}
