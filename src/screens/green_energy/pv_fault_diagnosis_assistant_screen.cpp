#include "screens/green_energy/pv_fault_diagnosis_assistant_screen.h"

#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "platform/print_service.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/bullet_line.h"
#include "ui/layout/capsule_label.h"
#include "ui/layout/card.h"
#include "ui/fields/field_length.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/first_paint.h"
#include "ui/text/fit_label.h"
#include "ui/layout/flow_layout.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace pv_fault;

namespace {

const QString kJoin = u" • "_qs;

QString tagHuman(const AppLocalizations &l, const QString &tag)
{
    const QString key = tagKey(tag);
    return key.isEmpty() ? tag : l.textOf(key);
}

QStringList tagsHuman(const AppLocalizations &l, const QStringList &tags)
{
    QStringList out;
    for (const QString &t : tags)
        out << tagHuman(l, t);
    return out;
}

QStringList textsOf(const AppLocalizations &l, const QStringList &keys)
{
    QStringList out;
    for (const QString &k : keys)
        out << l.textOf(k);
    return out;
}

QString symptomTitle(const AppLocalizations &l, PvFaultSymptom symptom)
{
    return l.textOf(symptomKey(symptom));
}

QString twoDigits(int n)
{
    return u"%1"_qs.arg(n, 2, 10, QChar(u'0'));
}

// Empty layouts of their rows: every widget in it is deleted.
void clear(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item->layout();
        delete item;
    }
}

// A capsule as wide as its text on one line where there is room; it wraps where there is not.
class ScorePill : public ui::CapsuleLabel
{
public:
    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        const QSize line = fontMetrics().size(Qt::TextSingleLine, text());
        return {line.width() + m.left() + m.right() + 2, line.height() + m.top() + m.bottom()};
    }
};

// A tile's head: the cause and the score capsule at its end, the capsule under the cause below
// 420 pixels of width.
class TileHead : public QWidget
{
public:
    TileHead(QLabel *cause, QLabel *pill)
        : m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(10);
        m_layout->addWidget(cause, 1);
        m_layout->addWidget(pill, 0, Qt::AlignTop);
        m_pill = pill;
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        const bool narrow = event->size().width() < 420;
        const auto direction = narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        if (m_layout->direction() != direction) {
            m_layout->setDirection(direction);
            m_layout->setSpacing(narrow ? 4 : 10);
            m_layout->setAlignment(m_pill, narrow ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignTop);
        }
        QWidget::resizeEvent(event);
    }

private:
    QBoxLayout *m_layout;
    QLabel *m_pill;
};

} // namespace

PvFaultDiagnosisAssistantScreen::PvFaultDiagnosisAssistantScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    // The page's texts in Open Sans, the bundled faces behind it for other scripts.
    QFont pageFont = font();
    pageFont.setFamilies(QStringList{theme::registerTextFonts().openSans} + theme::fallbackFamilies());
    setFont(pageFont);
    setUpAppBar(m_appBar);
    QFont titleFont = m_appBar->titleLabel()->font();
    titleFont.setWeight(QFont::DemiBold);
    m_appBar->titleLabel()->setFont(titleFont);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 0);

    // Report info
    ui::Card *meta = ui::titledCard(m_infoTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    m_siteCtrl = new ui::TextField;
    m_siteCtrl->setText(u"Saha-1"_qs);
    m_customerCtrl = new ui::TextField;
    m_brandCtrl = new ui::TextField;
    m_modelCtrl = new ui::TextField;
    m_noteCtrl = new QPlainTextEdit;
    ui::limitLength(m_noteCtrl);
    m_noteCtrl->setTabChangesFocus(true);
    {
        const QFontMetrics fm(m_noteCtrl->font());
        m_noteCtrl->setFixedHeight(2 * fm.lineSpacing() + 2 * int(m_noteCtrl->document()->documentMargin()) + 10);
    }
    m_noteLabel = ui::fieldLabel(meta, m_noteCtrl);
    meta->contentLayout()->addWidget(m_siteCtrl);
    meta->contentLayout()->addWidget(m_customerCtrl);
    meta->contentLayout()->addLayout(ui::sideBySide(m_brandCtrl, m_modelCtrl, 8));
    auto *note = new QVBoxLayout;
    note->setSpacing(4);
    note->addWidget(m_noteLabel);
    note->addWidget(m_noteCtrl);
    meta->contentLayout()->addLayout(note);
    body->addWidget(meta);
    body->addSpacing(12);

    // Symptom
    ui::Card *symptomCard = ui::card(pv::flatLook());
    m_symptomPicker = new ui::DropDown;
    for (int i = 0; i < kSymptomCount; ++i)
        m_symptomPicker->addItem(QString(), i);
    connect(m_symptomPicker, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        const PvFaultSymptom chosen = PvFaultSymptom(m_symptomPicker->currentData().toInt());
        if (index < 0 || chosen == m_symptom)
            return;
        m_symptom = chosen;
        rebuild();
    });
    symptomCard->contentLayout()->addWidget(m_symptomPicker);
    body->addWidget(symptomCard);
    body->addSpacing(12);

    // Context
    ui::Card *contextCard = ui::titledCard(m_contextTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    auto *chipRow = new QWidget;
    auto *chips = new ui::FlowLayout(chipRow, 8, 8);
    for (int i = 0; i < kFlagCount; ++i) {
        auto *chip = new ui::Chip;
        m_chips[i] = chip;
        chips->addWidget(chip);
        connect(chip, &QAbstractButton::toggled, this, [this, i](bool on) {
            if (m_context[i] == on)
                return;
            m_context[i] = on;
            rebuild();
        });
    }
    contextCard->contentLayout()->addWidget(chipRow);
    m_selectedContext = ui::styledLabel({0, 0, pv::greyText()});
    contextCard->contentLayout()->addWidget(m_selectedContext);
    body->addWidget(contextCard);
    body->addSpacing(12);

    // Top three
    ui::Card *top3 = ui::titledCard(m_top3Title = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    m_top3Rows = new QVBoxLayout;
    m_top3Rows->setSpacing(6);
    top3->contentLayout()->addLayout(m_top3Rows);
    m_scoringExplain = ui::styledLabel({12, 0, pv::greyText()});
    top3->contentLayout()->addWidget(m_scoringExplain);
    body->addWidget(top3);
    body->addSpacing(12);

    // Diagnosis flow
    ui::Card *flow = ui::titledCard(m_flowTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    m_flowTiles = new QVBoxLayout;
    m_flowTiles->setSpacing(8);
    flow->contentLayout()->addLayout(m_flowTiles);
    body->addWidget(flow);
    body->addSpacing(10);

    m_actions = std::make_unique<pv::ReportButtons>(pv::reportButtons());
    connect(m_actions->copy, &QPushButton::clicked, this, &PvFaultDiagnosisAssistantScreen::copy);
    connect(m_actions->share, &QPushButton::clicked, this, &PvFaultDiagnosisAssistantScreen::share);
    connect(m_actions->pdf, &QPushButton::clicked, this, &PvFaultDiagnosisAssistantScreen::pdf);
    body->addWidget(m_actions->row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
    // The flow below the first screenful: its later steps wait for the page's first frame.
    ui::afterFirstPaint(this, [this] {
        m_painted = true;
        buildFlow(scoredDiagnosis(), m_flowShown);
    });
}

PvFaultDiagnosisAssistantScreen::~PvFaultDiagnosisAssistantScreen() = default;

void PvFaultDiagnosisAssistantScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_diag_title());
    m_infoTitle->setText(l.pv_diag_report_info());
    m_siteCtrl->setLabel(l.pv_diag_site_name());
    m_customerCtrl->setLabel(l.pv_diag_customer_optional());
    m_brandCtrl->setLabel(l.pv_diag_inverter_brand_optional());
    m_modelCtrl->setLabel(l.pv_diag_inverter_model_optional());
    ui::setFieldLabel(m_noteLabel, m_noteCtrl, l.pv_diag_extra_note_optional());
    m_symptomPicker->setLabel(l.pv_diag_symptom_select());
    QStringList symptoms;
    for (int i = 0; i < kSymptomCount; ++i)
        symptoms << symptomTitle(l, PvFaultSymptom(i));
    m_symptomPicker->setItemTexts(symptoms);
    m_contextTitle->setText(l.pv_diag_context_title());
    for (int i = 0; i < kFlagCount; ++i)
        m_chips[i]->setLabel(l.textOf(chipKey(ContextFlag(i))));
    m_top3Title->setText(l.pv_diag_top3_title());
    m_scoringExplain->setText(l.pv_diag_scoring_explain());
    m_flowTitle->setText(l.pv_diag_flow_title());
    m_actions->setTexts(l.pv_diag_btn_copy(), l.pv_diag_btn_share(), l.pv_diag_btn_pdf());
    rebuild();
}

QList<ScoredDiagnosis> PvFaultDiagnosisAssistantScreen::scoredDiagnosis() const
{
    return pv_fault::scoredDiagnosis(m_symptom, m_context);
}

QString PvFaultDiagnosisAssistantScreen::contextLine(const AppLocalizations &l) const
{
    QStringList set;
    for (int i = 0; i < kFlagCount; ++i)
        if (m_context[i])
            set << l.textOf(chipKey(ContextFlag(i)));
    return set.isEmpty() ? u"-"_qs : set.join(kJoin);
}

void PvFaultDiagnosisAssistantScreen::rebuild()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_symptomPicker->setCurrentData(int(m_symptom));
    for (int i = 0; i < kFlagCount; ++i) {
        const QSignalBlocker block(m_chips[i]);
        m_chips[i]->setChecked(m_context[i]);
    }
    m_selectedContext->setText(l.pv_diag_selected_context(contextLine(l)));
    const QList<ScoredDiagnosis> ranked = scoredDiagnosis();
    buildTop3(ranked);
    buildFlow(ranked);
}

void PvFaultDiagnosisAssistantScreen::buildTop3(const QList<ScoredDiagnosis> &ranked)
{
    const AppLocalizations &l = AppLocalizations::of();
    clear(m_top3Rows);
    const qsizetype count = qMin<qsizetype>(3, ranked.size());
    for (qsizetype i = 0; i < count; ++i) {
        const ScoredDiagnosis &d = ranked[i];
        if (i > 0)
            m_top3Rows->addWidget(ui::divider());
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 4, 0, 4);
        QLabel *rank = ui::styledLabel({0, 700});
        rank->setText(QString::number(i + 1) + u'.');
        layout->setSpacing(rank->fontMetrics().horizontalAdvance(u' '));
        rank->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel *cause = ui::styledLabel({0, 700});
        ui::showResultLines(cause, l.textOf(d.item.causeKey()));
        QLabel *score = ui::styledLabel({12, 0, pv::greyText()});
        ui::showResultLines(score, d.matchedTags.isEmpty() ? l.pv_diag_score_line(d.score)
                                                           : l.pv_diag_score_line_with_reasons(
                                                                 d.score, tagsHuman(l, d.matchedTags).join(kJoin)));
        texts->addWidget(cause);
        texts->addWidget(score);
        layout->addWidget(rank, 0, Qt::AlignTop);
        layout->addLayout(texts, 1);
        m_top3Rows->addWidget(row);
    }
}

void PvFaultDiagnosisAssistantScreen::buildFlow(const QList<ScoredDiagnosis> &ranked, qsizetype from)
{
    const AppLocalizations &l = AppLocalizations::of();
    if (from == 0)
        clear(m_flowTiles);
    // Before the first frame, only the first step: the others are below the first screenful.
    const qsizetype end = m_painted ? ranked.size() : qMin<qsizetype>(1, ranked.size());
    m_flowShown = end;
    for (qsizetype i = from; i < end; ++i) {
        const ScoredDiagnosis &d = ranked[i];
        if (i > 0) {
            QFrame *line = ui::divider();
            m_flowTiles->addWidget(line);
            line->show();
        }
        auto *tile = new QWidget;
        auto *layout = new QVBoxLayout(tile);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(4);

        QLabel *cause = ui::styledLabel({0, 700});
        ui::showResultLines(cause, u"("_qs + QString::number(i + 1) + u") "_qs + l.textOf(d.item.causeKey()));
        auto *pill = new ScorePill;
        pill->setColor(pv::blueGrey());
        pill->setText(l.pv_diag_score_label() + u' ' + QString::number(d.score));
        // As wide as its text where there is room; a long label wraps in a narrow window.
        pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        layout->addWidget(new TileHead(cause, pill));

        if (!d.matchedTags.isEmpty()) {
            QLabel *effect = ui::styledLabel({12, 0, pv::greyText()});
            ui::showResultLines(effect, l.pv_diag_context_effect(tagsHuman(l, d.matchedTags).join(kJoin)));
            layout->addWidget(effect);
        }
        QLabel *checks = ui::styledLabel({0, 800});
        checks->setText(l.pv_diag_checks());
        layout->addWidget(checks);
        for (const QString &c : textsOf(l, d.item.checkKeys()))
            layout->addWidget(ui::bulletLine(c, 2));
        QLabel *actions = ui::styledLabel({0, 800});
        actions->setText(l.pv_diag_actions());
        layout->addWidget(actions);
        for (const QString &a : textsOf(l, d.item.actionKeys()))
            layout->addWidget(ui::bulletLine(a, 2));
        m_flowTiles->addWidget(tile);
        tile->show();
    }
}

QString PvFaultDiagnosisAssistantScreen::headerBlock(const AppLocalizations &l) const
{
    auto orDash = [](const QString &text) {
        const QString t = text.trimmed();
        return t.isEmpty() ? u"-"_qs : t;
    };
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    const QString stamp = QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day())
                          + u' ' + twoDigits(time.hour()) + u':' + twoDigits(time.minute());
    core::TextReport r;
    r.text(l.pv_diag_report_site(orDash(m_siteCtrl->text())));
    r.text(l.pv_diag_report_customer(orDash(m_customerCtrl->text())));
    r.text(l.pv_diag_report_inverter(orDash(m_brandCtrl->text()), orDash(m_modelCtrl->text())));
    r.text(l.pv_diag_report_context(contextLine(l)));
    r.text(l.pv_diag_report_date(stamp));
    const QString note = m_noteCtrl->toPlainText().trimmed();
    if (!note.isEmpty())
        r.text(l.pv_diag_report_note(note));
    return r.toText(core::TextReport::Ending::Newline);
}

QString PvFaultDiagnosisAssistantScreen::reportText(const AppLocalizations &l) const
{
    const QList<ScoredDiagnosis> ranked = scoredDiagnosis();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_diag_report_title());
    r.text(dash);
    // The header's lines end with a line break; with the next one an empty line follows.
    r.text(headerBlock(l));
    r.text(dash);
    r.text(l.pv_diag_report_symptom(symptomTitle(l, m_symptom)));
    r.text(dash);
    r.text(l.pv_diag_report_top3());
    for (qsizetype i = 0; i < qMin<qsizetype>(3, ranked.size()); ++i) {
        const ScoredDiagnosis &d = ranked[i];
        QString line = u' ' + QString::number(i + 1) + u") "_qs + l.textOf(d.item.causeKey()) + u"  (puan: "_qs
                       + QString::number(d.score) + u')';
        if (!d.matchedTags.isEmpty())
            line += u" ["_qs + tagsHuman(l, d.matchedTags).join(u", "_qs) + u']';
        r.text(line);
    }
    r.text(dash);
    r.text(l.pv_diag_report_details()).blank();
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        const ScoredDiagnosis &d = ranked[i];
        r.text(l.pv_diag_report_cause_line(i + 1, l.textOf(d.item.causeKey()), d.score));
        if (!d.matchedTags.isEmpty())
            r.text(l.pv_diag_report_context_effect(tagsHuman(l, d.matchedTags).join(u", "_qs)));
        r.text(l.pv_diag_report_checks());
        for (const QString &c : textsOf(l, d.item.checkKeys()))
            r.note(c, u" - "_qs);
        r.text(l.pv_diag_report_actions());
        for (const QString &a : textsOf(l, d.item.actionKeys()))
            r.note(a, u" - "_qs);
        r.blank();
    }
    r.text(l.pv_diag_report_footer_note());
    return r.toText(core::TextReport::Ending::Newline);
}

void PvFaultDiagnosisAssistantScreen::copy()
{
    const AppLocalizations &l = AppLocalizations::of();
    pv::copyReport(this, reportText(l), [] { return AppLocalizations::of().pv_diag_snack_copied(); });
}

void PvFaultDiagnosisAssistantScreen::share()
{
    const AppLocalizations &l = AppLocalizations::of();
    pv::shareReport(reportText(l), l.pv_diag_share_subject());
}

void PvFaultDiagnosisAssistantScreen::pdf()
{
    const AppLocalizations &l = AppLocalizations::of();
    pv::PdfReport report{.title = l.pv_diag_report_title(),
                         .subtitle = l.pv_diag_report_subtitle(),
                         .text = {},
                         .titleGap = 6,
                         .fonts = pv::PdfFonts::OpenSansOnly,
                         .textSize = 9.6};
    // Without the font there is no document and no dialog.
    if (!platform::reportMade([&report] { pv::madeReport(pv::reportDocument(report)); }))
        return;
    const QPointer<PvFaultDiagnosisAssistantScreen> self(this);
    // The report is composed when the dialog asks for the document, so its date is that moment.
    platform::printService().layoutPdf([self, report](const pdf::PageFormat &) mutable {
        if (!self)
            throw platform::ReportNotMade(platform::ReportFailure::NotBuilt);
        const AppLocalizations &l = AppLocalizations::of();
        report.text = self->reportText(l);
        // Always one page; what cannot fit is said on it.
        return pv::madeReport(pv::fittedReportDocument(report, l.pv_diag_pdf_shortened()));
    });
}
