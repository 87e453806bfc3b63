#include "screens/process/atex_helper_screen.h"

#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/process/atex_helper_screen_parts.h"
#include "ui/layout/lazy_pages.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"

#include <QPlainTextEdit>

using atex::SubstancePreset;
using atex_page::checklist;
using atex_page::groupDesc;
using atex_page::noteTexts;
using atex_page::protectionDesc;
using atex_page::shownSubstLabel;

// ---- PDF report ----------------------------------------------------------------------------

QByteArray AtexHelperScreen::buildPdfBytes(const AppLocalizations &l, bool builder)
{
    if (!builder)
        m_pages->page(1);
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Font regular = fonts.assetFont(u"OpenSans-Regular.ttf"_qs);
    const pdf::Font bold = fonts.assetFont(u"OpenSans-Bold.ttf"_qs);
    platform::requireReportFonts({regular, bold});
    const QString title = builder ? l.atex_pdf_title_builder() : l.atex_pdf_title_decoder();
    const pdf::TextStyle headingStyle{.size = 14, .bold = true};
    const auto label = [&l, this](const QString &id) {
        const SubstancePreset *p = substanceById(id);
        return p ? shownSubstLabel(l, *p) : l.atex_dash();
    };
    std::vector<pdf::WidgetPtr> content{
        pdf::text(title, {.size = 18, .bold = true}),
        pdf::vgap(8),
        pdf::text(l.atex_note_final_decision(), {.size = 10}),
        pdf::divider(),
    };
    const auto add = [&content](pdf::WidgetPtr w) { content.push_back(std::move(w)); };
    if (builder) {
        add(pdf::text(l.atex_pdf_sec_atex_string(), headingStyle));
        add(pdf::text(buildAtexString()));
        add(pdf::vgap(8));
        add(pdf::text(l.atex_pdf_sec_summary(), headingStyle));
        add(pdf::bullet(l.atex_lbl_group() + u": "_qs + m_group + u" ("_qs + groupDesc(l, m_group) + u')'));
        add(pdf::bullet(l.atex_lbl_cat() + u'/' + l.atex_lbl_medium() + u": "_qs + m_category + m_medium));
        add(pdf::bullet(l.atex_lbl_epl() + u": "_qs + m_epl));
        add(pdf::bullet(l.atex_lbl_prot() + u": "_qs + l.atex_ex_prefix() + u' ' + buildProtectionString() + u" ("_qs
                        + protectionDesc(l, m_protection) + u')'));
        add(pdf::bullet(l.atex_lbl_temp() + u": "_qs + m_tempClass));
        add(pdf::vgap(8));
        add(pdf::text(l.atex_pdf_sec_field(), headingStyle));
        add(pdf::bullet(l.atex_pdf_substance() + u": "_qs + label(m_builderSubstId)));
        add(pdf::bullet(l.atex_lbl_target_zone() + u": "_qs + m_targetZone));
        // A refused ignition temperature reads "—".
        const auto ait = [&l](const ui::NumberField *f) { return f->ruleRefused() ? l.atex_dash() : f->text(); };
        add(pdf::bullet(l.atex_pdf_aits_line(ait(m_aitGasCtrl), ait(m_aitCloudCtrl), ait(m_aitLayerCtrl))));
        add(pdf::vgap(8));
        add(pdf::text(l.atex_pdf_sec_eval(), headingStyle));
        for (const QString &note : noteTexts(l, builderEvaluation()))
            add(pdf::bullet(note));
        add(pdf::vgap(8));
        add(pdf::text(l.atex_pdf_sec_checklist(), headingStyle));
        for (const QString &item : checklist(l, m_medium == u"G"))
            add(pdf::bullet(item));
    } else {
        const QMap<QString, QString> &p = m_parsed.entries;
        add(pdf::text(l.atex_pdf_sec_parse_summary(), headingStyle));
        add(pdf::text(l.atex_pdf_label() + u": "_qs + m_parseCtrl->toPlainText()));
        add(pdf::vgap(5));
        add(pdf::bullet(l.atex_pdf_group() + u": "_qs + p.value(u"group"_qs, l.atex_dash())));
        add(pdf::bullet(l.atex_pdf_prot() + u": "_qs + p.value(u"protection"_qs, l.atex_dash())));
        add(pdf::bullet(l.atex_pdf_epl() + u": "_qs + p.value(u"epl"_qs, l.atex_dash())));
        add(pdf::vgap(8));
        add(pdf::text(l.atex_pdf_sec_field(), headingStyle));
        add(pdf::bullet(l.atex_pdf_substance() + u": "_qs + label(m_parserSubstId)));
        add(pdf::bullet(l.atex_lbl_target_zone() + u": "_qs + m_pTargetZone));
        add(pdf::vgap(8));
        add(pdf::text(l.atex_pdf_sec_eval(), headingStyle));
        for (const QString &note : m_parseNotes)
            add(pdf::bullet(note));
        add(pdf::vgap(8));
        add(pdf::text(l.atex_pdf_sec_checklist(), headingStyle));
        for (const QString &item : checklist(l, true))
            add(pdf::bullet(item));
    }
    pdf::Document document(pdf::Theme::withFonts(regular, bold), layoutDirection());
    document.setTitle(title);
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(2 * pdf::kCm);
    pages.build = [content](const pdf::PageContext &) { return content; };
    document.addPage(std::move(pages));
    return document.save();
}

void AtexHelperScreen::exportPdf()
{
    const bool builder = m_tab->currentIndex() == 0;
    platform::printService().saveReportPdf([this, builder] { return buildPdfBytes(AppLocalizations::of(), builder); },
                                           u"atex_report.pdf"_qs);
}
