#include "screens/green_energy/pv_maintenance_checklist_report_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "platform/store/preferences.h"
#include "pdf/poppler.h"
#include "platform/file_picker.h"
#include "support/outcome_recorder.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "support/layout_check.h"
#include "ui/controls/chip.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_area.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPointer>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <utility>

using namespace pv_maint;
using pv_test::encoded;

namespace {

// Item rows in checklist order (sections left out).
std::vector<int> itemRows()
{
    std::vector<int> out;
    const std::vector<CheckRow> rows = initialRows();
    for (int i = 0; i < int(rows.size()); ++i)
        if (!rows[size_t(i)].isSection)
            out.push_back(i);
    return out;
}

class PvMaintTest : public pv_test::PvScreenTest
{
protected:
    PvMaintenanceChecklistReportScreen *screen() const
    {
        return static_cast<PvMaintenanceChecklistReportScreen *>(m_screen.get());
    }
    PvMaintenanceChecklistReportScreen *openChecklist() { return open<PvMaintenanceChecklistReportScreen>(800); }

    // The chip of this state in the n-th item (from 0), pressed as a user would.
    void mark(int item, const QString &state)
    {
        const auto chips = m_screen->findChildren<ui::Chip *>();
        int seen = -1;
        for (ui::Chip *c : chips)
            if (c->label() == AppLocalizations::of().pv_maint_state_ok() && ++seen == item) {
                // The three chips of an item follow one another.
                const int at = int(chips.indexOf(c));
                for (int k = at; k < at + 3; ++k)
                    if (chips[k]->label() == state) {
                        chips[k]->click();
                        testing_ui::settle();
                        return;
                    }
            }
        FAIL() << "no item " << item;
    }
    QList<ui::TextField *> noteFields() const
    {
        QList<ui::TextField *> out;
        for (ui::TextField *f : m_screen->findChildren<ui::TextField *>())
            if (f->label() == AppLocalizations::of().pv_maint_note_optional())
                out << f;
        return out;
    }
    QString scoreShown() const
    {
        for (const QString &t : testing_ui::visibleTexts(m_screen.get()))
            if (t.startsWith(u"Score: "_qs))
                return t;
        return {};
    }
    QString report() const
    {
        QString r = screen()->buildTextReport();
        r.replace(QRegularExpression(u"Date: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\n"_qs), u"Date: *\n"_qs);
        return r;
    }
    void pick(const QString &name, const QByteArray &bytes)
    {
        m_picker.setFile(name, bytes);
        press(AppLocalizations::of().pv_maint_photos_btn_files());
    }
    QByteArray pdfBytes()
    {
        const qsizetype before = m_print.jobs().size();
        press(AppLocalizations::of().pv_maint_btn_pdf());
        if (m_print.jobs().size() != before + 1)
            return {};
        return m_print.jobs().back().bytes;
    }

    platform::FakeFilePicker m_picker;
    platform::ScopedFilePicker m_scopedPicker{m_picker};
};

} // namespace

TEST(PvMaintModel, ScoreAndVerdictBands)
{
    std::vector<CheckRow> rows = initialRows();
    ASSERT_EQ(rows.size(), 34u);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const CheckRow &r) { return r.isSection; }), 7);
    EXPECT_EQ(scoreOk(rows), 27);
    EXPECT_EQ(scoreTotal(rows), 27);
    EXPECT_EQ(overallStatus(27, 27), Overall::veryGood);
    // OK count of 27 and the band it gives.
    const std::pair<int, Overall> bands[] = {{26, Overall::veryGood}, {25, Overall::good}, {23, Overall::good},
                                             {22, Overall::medium},   {19, Overall::medium}, {18, Overall::critical},
                                             {0, Overall::critical}};
    for (const auto &[ok, band] : bands)
        EXPECT_EQ(overallStatus(ok, 27), band) << ok;
    // Shares right on a bound take the higher band.
    EXPECT_EQ(overallStatus(19, 20), Overall::veryGood);
    EXPECT_EQ(overallStatus(17, 20), Overall::good);
    EXPECT_EQ(overallStatus(7, 10), Overall::medium);
    EXPECT_EQ(overallStatus(69, 100), Overall::critical);
    EXPECT_EQ(overallStatus(0, 0), Overall::na);

    // N/A items count nowhere; sections never, whatever their state.
    const std::vector<int> items = itemRows();
    for (size_t k = 0; k + 1 < items.size(); ++k)
        rows[size_t(items[k])].state = CheckState::na;
    for (CheckRow &r : rows)
        if (r.isSection)
            r.state = CheckState::ok;
    EXPECT_EQ(scoreOk(rows), 1);
    EXPECT_EQ(scoreTotal(rows), 1);
    rows[size_t(items.back())].state = CheckState::notOk;
    EXPECT_EQ(scoreOk(rows), 0);
    EXPECT_EQ(scoreTotal(rows), 1);
    EXPECT_EQ(overallStatus(0, 1), Overall::critical);
    rows[size_t(items.back())].state = CheckState::na;
    EXPECT_EQ(scoreTotal(rows), 0);
}

TEST(PvMaintModel, EveryRowHasATitleInEveryLanguage)
{
    for (const char16_t *code : {u"ar", u"az", u"de", u"en", u"es", u"fr", u"hi", u"it", u"ru", u"tr", u"uk", u"zh"}) {
        const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations(Locale(QString::fromUtf16(code)));
        const AppLocalizations &l = *catalogue;
        for (const CheckRow &r : initialRows()) {
            EXPECT_FALSE(itemTitle(l, r.key).isEmpty()) << r.key.toStdString();
            EXPECT_NE(itemTitle(l, r.key), r.key);
        }
    }
    const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(Locale(u"en"_qs));
    const AppLocalizations &en = *english;
    EXPECT_EQ(itemTitle(en, u"pv_maint_item_dc_spd_ok_if_any"_qs), u"DC SPD indicator is “OK” (if any)"_qs);
    EXPECT_EQ(itemTitle(en, u"pv_maint_title"_qs), u"pv_maint_title"_qs);
}

TEST_F(PvMaintTest, FreshScreenAndItsTextReport)
{
    openChecklist();
    EXPECT_EQ(scoreShown(), u"Score: 27 / 27\nStatus: Very good"_qs);
    EXPECT_TRUE(shows(u"Photos: 0/12"_qs));
    EXPECT_TRUE(shows(u"No photos added yet."_qs));
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Site / Plant name"_qs)->text(), u"Saha-1"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Company (optional)"_qs)->text(), u"Korvane Mekatronik"_qs);
    EXPECT_TRUE(testing_ui::find<ui::Switch>(m_screen.get(), u"Add signature field (typed)"_qs)->isChecked());
    // The page's texts are set in Open Sans.
    for (QLabel *label : m_screen->findChildren<QLabel *>())
        if (label->text() == u"Report Information"_qs) {
            EXPECT_EQ(QFontInfo(label->font()).family(), u"Open Sans"_qs);
        }

    const QString r = report();
    const QString head = u"PV Maintenance Checklist Report\nDate: *\n—\nSite: Saha-1\nCustomer: -\nAddress: -\nPower: -\n"
                         u"Inverter: -\nTechnician: -\nCompany: Korvane Mekatronik\n—\nMeasurements (opt.):\nRiso: -\n"
                         u"DC Voc: -\nDC Isc: -\nAC Voltage: -\nAC Frequency: -\nIrradiance: -\nModule temperature: -\n—\n"
                         u"Score: 27 / 27    Status: Very good\n—\n\n# General / Safety\n"
                         u"- [OK] Site perimeter is safe; no unauthorized access\n"_qs;
    EXPECT_TRUE(r.startsWith(head)) << r.toStdString();
    EXPECT_TRUE(r.contains(u"\n\n# Thermal / Recommended Tests\n- [OK] Thermal scan for hotspots/connectors (recommended)\n"_qs));
    EXPECT_TRUE(r.endsWith(u"- [OK] I-V curve / string test (if available)\n\n—\nPhoto count: 0\n\n—\nSignature: -\n"_qs))
        << r.toStdString();
    EXPECT_EQ(r.count(u"\n- [OK] "_qs), 27);
    EXPECT_EQ(r.count(u"\n# "_qs), 7);

    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.writes(), 1);
    EXPECT_TRUE(m_clipboard.text().startsWith(u"PV Maintenance Checklist Report\nDate: "_qs));
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Maintenance Report"_qs);
    EXPECT_TRUE(m_share.texts()[0].text.endsWith(u"Signature: -\n"_qs));
}

TEST_F(PvMaintTest, ChipsMoveTheScoreAndNotesReachBothReports)
{
    openChecklist();
    mark(0, u"Not OK"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 26 / 27\nStatus: Very good"_qs);
    mark(1, u"Not OK"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 25 / 27\nStatus: Good"_qs);
    mark(2, u"Not OK"_qs);
    mark(3, u"Not OK"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 23 / 27\nStatus: Good"_qs);
    mark(4, u"Not OK"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 22 / 27\nStatus: Medium"_qs);
    for (int i = 5; i < 8; ++i)
        mark(i, u"Not OK"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 19 / 27\nStatus: Medium"_qs);
    mark(8, u"Not OK"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 18 / 27\nStatus: Critical (improvement required)"_qs);
    // The selected chip again changes nothing; N/A shrinks the total.
    mark(8, u"Not OK"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 18 / 27\nStatus: Critical (improvement required)"_qs);
    mark(8, u"N/A"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 18 / 26\nStatus: Critical (improvement required)"_qs);
    EXPECT_EQ(screen()->items()[1].state, CheckState::notOk);
    // The selected chip has the heaviest label and its accent; the other two are plain.
    {
        const auto chips = m_screen->findChildren<ui::Chip *>();
        int seen = -1;
        qsizetype at = -1;
        for (qsizetype k = 0; k < chips.size() && at < 0; ++k)
            if (chips[k]->label() == u"OK"_qs && ++seen == 8)
                at = k;
        ASSERT_GE(at, 0);
        for (qsizetype k = at; k < at + 3; ++k) {
            const bool selected = chips[k]->label() == u"N/A"_qs;
            EXPECT_EQ(chips[k]->isChecked(), selected);
            EXPECT_EQ(chips[k]->font().weight() == QFont::Black, selected) << chips[k]->label().toStdString();
        }
    }

    QList<ui::TextField *> notes = noteFields();
    ASSERT_EQ(notes.size(), 27);
    notes[0]->setText(u"  MC4 burnt  "_qs);
    notes[1]->setText(u"   "_qs);
    testing_ui::typeInto(m_screen.get(), u"General notes (optional)"_qs, QString());
    auto *general = testing_ui::find<QPlainTextEdit>(m_screen.get(), u"General notes (optional)"_qs);
    ASSERT_TRUE(general);
    general->setPlainText(u"  line one\nline two  "_qs);
    const QString r = report();
    EXPECT_TRUE(r.contains(u"\n- [Not OK] Site perimeter is safe; no unauthorized access — Note: MC4 burnt\n"_qs));
    // A note of blanks is no note.
    EXPECT_TRUE(r.contains(u"\n- [Not OK] Warning signs and lockout/tagout (LOTO) are compliant\n"_qs));
    EXPECT_TRUE(r.contains(u"\n- [N/A] "_qs));
    EXPECT_TRUE(r.contains(u"Score: 18 / 26    Status: Critical (improvement required)\n"_qs));
    EXPECT_TRUE(r.contains(u"Photo count: 0\n\n—\nGeneral notes: line one\nline two\n\n—\nSignature: -\n"_qs));

    const QByteArray pdf = pdfBytes();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(m_print.jobs().back().name, QString());
    const QString text = poppler::lines(pdf).join(u'\n');
    EXPECT_TRUE(text.contains(u"Not OK Site perimeter is safe; no unauthorized access (Note: MC4 burnt)"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Score: 18 / 26 Status: Critical (improvement required)"_qs));
    EXPECT_TRUE(text.contains(u"General notes\nline one\nline two"_qs)) << text.toStdString();
}

// Selected or not, a chip is a pill: its corners lie outside the border drawn down its sides.
TEST_F(PvMaintTest, ChipsArePillShaped)
{
    for (int width : {800, 360}) {
        open<PvMaintenanceChecklistReportScreen>(width);
        mark(0, u"N/A"_qs);
        const auto chips = m_screen->findChildren<ui::Chip *>();
        ASSERT_GE(chips.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const QImage image = chips[k]->grab().toImage();
            const QColor side = image.pixelColor(0, image.height() / 2);
            EXPECT_NE(image.pixelColor(0, 0), side) << width << ' ' << chips[k]->label().toStdString();
            EXPECT_NE(image.pixelColor(image.width() - 1, image.height() - 1), side) << width << ' ' << k;
        }
    }
}

TEST_F(PvMaintTest, PdfCarriesEverySectionOnA4)
{
    openChecklist();
    type(u"Customer (optional)"_qs, u"ACME Solar"_qs);
    type(u"Riso (MΩ)"_qs, u"> 40 ok"_qs);
    type(u"Signature name / title (optional)"_qs, u"T. Engineer"_qs);
    testing_ui::find<QLineEdit>(m_screen.get(), u"Company (optional)"_qs)->clear();
    const QByteArray pdf = pdfBytes();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(poppler::pageSize(pdf), u"595 x 842"_qs);
    const QStringList lines = poppler::lines(pdf);
    const QString all = lines.join(u'\n');
    EXPECT_EQ(lines.value(0), u"PV Maintenance Checklist Report"_qs);
    // The emptied company takes the catalogue's default.
    EXPECT_EQ(lines.value(1), u"Velmora – Korvane Mekatronik"_qs);
    EXPECT_EQ(lines.value(2), u"Info"_qs);
    EXPECT_TRUE(QRegularExpression(u"^Date: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"_qs).match(lines.value(3)).hasMatch());
    for (const QString &l : {u"Site: Saha-1"_qs, u"Customer: ACME Solar"_qs, u"Company: Korvane Mekatronik"_qs,
                             u"Measurements (opt.):"_qs, u"Riso: > 40 ok"_qs, u"Module temperature: -"_qs, u"Score"_qs,
                             u"Score: 27 / 27 Status: Very good"_qs, u"Checklist"_qs, u"Status Item"_qs,
                             u"— General / Safety"_qs, u"OK Site perimeter is safe; no unauthorized access"_qs,
                             u"Signature"_qs, u"T. Engineer"_qs})
        EXPECT_TRUE(lines.contains(l)) << l.toStdString() << "\n" << all.toStdString();
    // The header once, no photos section, no general notes, no page numbers.
    EXPECT_EQ(lines.count(u"Status Item"_qs), 1);
    EXPECT_FALSE(lines.contains(u"Photos"_qs));
    EXPECT_FALSE(lines.contains(u"General notes"_qs));
    EXPECT_GE(poppler::pageCount(pdf), 2);
    EXPECT_TRUE(poppler::fonts(pdf).join(u' ').contains(u"OpenSans"_qs)) << poppler::fonts(pdf).join(u' ').toStdString();

    // Signature off: no block in either report, the typed name kept for later.
    testing_ui::find<ui::Switch>(m_screen.get(), u"Add signature field (typed)"_qs)->click();
    testing_ui::settle();
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), u"Signature name / title (optional)"_qs)->isVisible());
    EXPECT_FALSE(report().contains(u"Signature"_qs));
    EXPECT_FALSE(poppler::lines(pdfBytes()).contains(u"T. Engineer"_qs));
    testing_ui::find<ui::Switch>(m_screen.get(), u"Add signature field (typed)"_qs)->click();
    testing_ui::settle();
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Signature name / title (optional)"_qs)->text(),
              u"T. Engineer"_qs);
    EXPECT_TRUE(report().endsWith(u"\n\n—\nSignature: T. Engineer\n"_qs));

    // Without the font there is no document and no dialog.
    m_fonts.setMissingAsset(u"OpenSans-Regular.ttf"_qs);
    const qsizetype dialogs = m_print.dialogs().size();
    press(u"PDF"_qs);
    EXPECT_EQ(m_print.dialogs().size(), dialogs);
}

TEST_F(PvMaintTest, WebpAndPngPhotosAreDrawnInThePdf)
{
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains("webp")) << "the WebP image plugin is missing";
    openChecklist();
    const QColor green(0, 160, 0), blue(0, 0, 200);
    const QByteArray webp = encoded(green, "webp");
    ASSERT_TRUE(webp.startsWith("RIFF"));
    // The webp file read from disk as the dialog hands it over.
    QTemporaryDir dir;
    QFile file(dir.filePath(u"roof.webp"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(webp);
    file.close();
    m_picker.setPath(file.fileName());
    press(u"Pick file"_qs);
    EXPECT_EQ(snack(), u"Photo added"_qs);
    ASSERT_EQ(screen()->record().photos.size(), 1u);
    EXPECT_EQ(screen()->record().photos[0].bytes, webp);
    pick(u"inverter.png"_qs, encoded(blue, "png", {40, 80}));
    EXPECT_TRUE(shows(u"Photos: 2/12"_qs));
    EXPECT_FALSE(shows(u"No photos added yet."_qs));
    ASSERT_EQ(m_picker.opened(), 2);
    const auto &groups = m_picker.requests()[0];
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].label, u"images"_qs);
    EXPECT_EQ(groups[0].extensions, (QStringList{u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"webp"_qs}));
    auto *photoNote = testing_ui::find<QPlainTextEdit>(m_screen.get(), u"Photo note (optional)"_qs);
    ASSERT_TRUE(photoNote);
    photoNote->setPlainText(u" string 3 "_qs);

    EXPECT_TRUE(report().contains(u"Photo count: 2\n- Photo 1: roof.webp (Note: string 3)\n- Photo 2: inverter.png (Note: -)\n"_qs));
    const QByteArray pdf = pdfBytes();
    ASSERT_FALSE(pdf.isEmpty());
    const auto words = poppler::words(pdf);
    const auto lines = poppler::lines(pdf);
    EXPECT_TRUE(lines.contains(u"Photos"_qs));
    EXPECT_FALSE(lines.join(u' ').contains(u"roof.webp"_qs));
    // Two captions side by side, under their pictures.
    const poppler::Word *first = nullptr;
    const poppler::Word *second = nullptr;
    for (const auto &w : words)
        if (w.text == u"Photo"_qs) {
            (first ? second : first) = &w;
        }
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->yMin, second->yMin, 0.5);
    EXPECT_NEAR(second->xMin - first->xMin, 236.94 + 8, 0.5);
    EXPECT_TRUE(lines.join(u'\n').contains(u"Photo 1 — Note: string 3 Photo 2 — Note: -"_qs));
    // The pictures fill their 180-point frames above the captions: green, then blue.
    const QImage page = poppler::render(pdf, first->page, 72);
    const int y = int(first->yMin) - 6 - 90;
    const QColor left = page.pixelColor(int(first->xMin) + 100, y);
    const QColor right = page.pixelColor(int(second->xMin) + 100, y);
    EXPECT_LT(std::abs(left.green() - 160) + left.red() + left.blue(), 40) << left.name().toStdString();
    EXPECT_LT(std::abs(right.blue() - 200) + right.red() + right.green(), 40) << right.name().toStdString();
    // The cover crop fills the whole frame, also near its top.
    EXPECT_LT(page.pixelColor(int(second->xMin) + 5, int(first->yMin) - 6 - 175).red(), 40);
}

TEST_F(PvMaintTest, PhotoLimitCancelFailureAndRemoval)
{
    openChecklist();
    // Cancelled: nothing changes, nothing shown.
    m_picker.setCancelled();
    press(u"Pick file"_qs);
    EXPECT_EQ(screen()->photoCount(), 0);
    EXPECT_EQ(snack(), QString());
    m_picker.setFailing();
    press(u"Pick file"_qs);
    EXPECT_EQ(snack(), u"Could not pick photo"_qs);
    EXPECT_EQ(screen()->photoCount(), 0);

    const QByteArray png = encoded(Qt::red, "png");
    for (int i = 0; i < 12; ++i)
        pick(i == 1 ? u"   "_qs : u"same.png"_qs, png);
    EXPECT_EQ(screen()->photoCount(), 12);
    EXPECT_TRUE(shows(u"Photos: 12/12"_qs));
    EXPECT_TRUE(shows(u"Photo"_qs)); // the blank name
    // The thirteenth opens no dialog.
    const int opened = m_picker.opened();
    auto *button = testing_ui::find<QPushButton>(m_screen.get(), u"Pick file"_qs);
    EXPECT_TRUE(button->isEnabled());
    press(u"Pick file"_qs);
    EXPECT_EQ(m_picker.opened(), opened);
    EXPECT_EQ(snack(), u"You can add up to 12 photos"_qs);
    EXPECT_EQ(screen()->photoCount(), 12);

    // Twelve photos: six lines of two boxes, flowing over pages.
    const QByteArray pdf = pdfBytes();
    ASSERT_FALSE(pdf.isEmpty());
    int captions = 0;
    for (const QString &l : poppler::lines(pdf))
        captions += int(l.count(u"— Note: -"_qs));
    EXPECT_EQ(captions, 12);
    EXPECT_TRUE(report().contains(u"- Photo 2: - (Note: -)\n"_qs));

    // Deleting the first renumbers the rest.
    auto notes = m_screen->findChildren<ui::TextArea *>();
    QList<ui::TextArea *> photoNotes;
    for (ui::TextArea *a : notes)
        if (a->label() == u"Photo note (optional)"_qs)
            photoNotes << a;
    ASSERT_EQ(photoNotes.size(), 12);
    photoNotes[2]->setText(u"third"_qs);
    press(u"Delete"_qs);
    testing_ui::settle();
    EXPECT_EQ(snack(), u"Photo removed"_qs);
    EXPECT_EQ(screen()->photoCount(), 11);
    EXPECT_TRUE(shows(u"Photos: 11/12"_qs));
    EXPECT_TRUE(report().contains(u"- Photo 2: same.png (Note: third)\n"_qs));
    pick(u"again.png"_qs, png);
    EXPECT_EQ(screen()->photoCount(), 12);
}

// A photo that cannot be read makes no document and opens no dialog; the page is told why.
TEST_F(PvMaintTest, UndecodablePhotoBuildsNoDocument)
{
    openChecklist();
    pick(u"broken.jpg"_qs, QByteArray("not a picture"));
    EXPECT_EQ(screen()->photoCount(), 1);
    EXPECT_EQ(snack(), u"Photo added"_qs);
    const testing_ui::OutcomeRecorder recorder;
    press(u"PDF"_qs);
    EXPECT_TRUE(m_print.dialogs().isEmpty());
    ASSERT_EQ(recorder.told.size(), 1);
    EXPECT_EQ(recorder.told[0].kind, platform::ReportOutcome::Kind::NotMade);
    EXPECT_EQ(recorder.told[0].failure, platform::ReportFailure::PhotoUnreadable);
    EXPECT_TRUE(report().contains(u"- Photo 1: broken.jpg (Note: -)\n"_qs));
}

TEST_F(PvMaintTest, ClosingWhileTheDialogIsOpenDropsThePhoto)
{
    openChecklist();
    QPointer<QWidget> page(m_screen.get());
    m_picker.setFile(u"late.png"_qs, encoded(Qt::red, "png"));
    m_picker.setWhileOpen([this] { m_screen.reset(); });
    press(u"Pick file"_qs);
    testing_ui::settle();
    EXPECT_FALSE(page);
    EXPECT_EQ(snack(), QString());
}

TEST_F(PvMaintTest, ResetKeepsIdentityAndPhotosAndClearsTheRest)
{
    openChecklist();
    mark(3, u"Not OK"_qs);
    mark(5, u"N/A"_qs);
    noteFields()[3]->setText(u"loose"_qs);
    type(u"Customer (optional)"_qs, u"ACME"_qs);
    type(u"DC Voc (V)"_qs, u"812 V abc"_qs);
    type(u"Signature name / title (optional)"_qs, u"Chief"_qs);
    testing_ui::find<QPlainTextEdit>(m_screen.get(), u"General notes (optional)"_qs)->setPlainText(u"dusty"_qs);
    pick(u"a.png"_qs, encoded(Qt::red, "png"));
    testing_ui::find<QPlainTextEdit>(m_screen.get(), u"Photo note (optional)"_qs)->setPlainText(u"panel"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"DC Voc (V)"_qs)->text(), u"812 V abc"_qs);

    press(u"Reset"_qs);
    EXPECT_EQ(snack(), u"Reset done"_qs);
    EXPECT_EQ(scoreShown(), u"Score: 27 / 27\nStatus: Very good"_qs);
    for (ui::TextField *n : noteFields())
        EXPECT_EQ(n->text(), QString());
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"DC Voc (V)"_qs)->text(), QString());
    EXPECT_EQ(testing_ui::find<QPlainTextEdit>(m_screen.get(), u"General notes (optional)"_qs)->toPlainText(), QString());
    EXPECT_EQ(testing_ui::find<QPlainTextEdit>(m_screen.get(), u"Photo note (optional)"_qs)->toPlainText(), QString());
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Customer (optional)"_qs)->text(), u"ACME"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Site / Plant name"_qs)->text(), u"Saha-1"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Signature name / title (optional)"_qs)->text(), u"Chief"_qs);
    EXPECT_EQ(screen()->photoCount(), 1);
}

TEST_F(PvMaintTest, LanguageSwitchKeepsTypedTextsAndPrefills)
{
    openChecklist();
    mark(0, u"Not OK"_qs);
    type(u"Customer (optional)"_qs, u"ACME"_qs);
    pv_test::setLanguage(u"tr"_qs);
    m_screen->retranslate();
    testing_ui::settle();
    const AppLocalizations &tr = AppLocalizations::of();
    EXPECT_TRUE(shows(tr.pv_maint_score_block(26, 27, tr.pv_maint_overall_very_good())));
    EXPECT_TRUE(shows(tr.pv_maint_item_site_safe_access()));
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), tr.pv_maint_site_name())->text(), u"Saha-1"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), tr.pv_maint_customer_optional())->text(), u"ACME"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), tr.pv_maint_company_optional())->text(),
              u"Korvane Mekatronik"_qs);
    EXPECT_TRUE(screen()->buildTextReport().startsWith(tr.pv_maint_report_title() + u'\n'));
    EXPECT_TRUE(screen()->buildTextReport().contains(u"- ["_qs + tr.pv_maint_state_not_ok() + u"] "_qs));
}

TEST_F(PvMaintTest, OpensFromThePhotovoltaicMenu)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(4));
    EXPECT_TRUE(qobject_cast<PvMaintenanceChecklistReportScreen *>(page.get()));
}

namespace {

// Runs its work once, queued on the first paint inside the widget it watches: watching from
// before the page is made, its work is queued after the page's own work on that paint, and runs
// right after it.
class AfterPagesWork : public QObject
{
public:
    explicit AfterPagesWork(std::function<void()> work)
        : m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }
    ~AfterPagesWork() override { qApp->removeEventFilter(this); }
    QPointer<QWidget> page;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && page && m_work && watched->isWidgetType()
            && (watched == page || page->isAncestorOf(static_cast<QWidget *>(watched))))
            QTimer::singleShot(0, page, std::exchange(m_work, nullptr));
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

// The checklist's rows, made after the first frame, are laid out at the page's width before
// anything else runs: in the languages of the longest item texts, at a phone's width, no title
// or chip is cut.
TEST_F(PvMaintTest, RowsMadeAfterTheFirstFrameAreLaidOutAtOnce)
{
    platform::MemoryPreferences store;
    platform::ScopedPreferences useStore{store};
    VelmoraApp root;
    root.resize(360, 800);
    root.show();
    for (const QString &language : {u"ar"_qs, u"de"_qs}) {
        localizationController().setLocale(Locale(language));
        testing_ui::settle();
        QStringList cut;
        qsizetype chips = -1;
        AfterPagesWork measure([&] {
            chips = root.navigator()->top()->findChildren<ui::Chip *>().size();
            cut = testing_ui::layoutProblems(root.navigator()->top());
        });
        auto *page = new PvMaintenanceChecklistReportScreen;
        measure.page = page;
        root.navigator()->push(page);
        ASSERT_TRUE(testing_ui::waitUntil([&] { return chips >= 0; }));
        EXPECT_GT(chips, 0);
        EXPECT_TRUE(cut.isEmpty()) << language.toStdString() << ": " << qPrintable(cut.mid(0, 5).join(u'\n'));
        root.navigator()->pop();
        testing_ui::settle();
    }
}

// The prefilled company name is shown whole at a phone's width (its field under the
// technician's there) and beside the technician's on a wide page.
TEST_F(PvMaintTest, PrefilledCompanyShowsWhole)
{
    for (const int width : {360, 800}) {
        for (const QString &language : {u"en"_qs, u"de"_qs, u"ar"_qs}) {
            pv_test::setLanguage(language);
            open<PvMaintenanceChecklistReportScreen>(width);
            QLineEdit *company = testing_ui::find<QLineEdit>(m_screen.get(), AppLocalizations::of().pv_maint_company_optional());
            QLineEdit *technician = testing_ui::find<QLineEdit>(m_screen.get(), AppLocalizations::of().pv_maint_technician_optional());
            ASSERT_TRUE(company && technician);
            QStyleOptionFrame opt;
            opt.initFrom(company);
            opt.rect = company->rect();
            opt.lineWidth = company->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, company);
            const QRect contents = company->style()->subElementRect(QStyle::SE_LineEditContents, &opt, company)
                                       .marginsRemoved(company->textMargins());
            const std::string where = language.toStdString() + ' ' + std::to_string(width);
            EXPECT_EQ(company->text(), u"Korvane Mekatronik");
            EXPECT_GE(contents.width() - 4, company->fontMetrics().horizontalAdvance(company->text())) << where;
            if (width == 800) {
                EXPECT_EQ(company->mapTo(m_screen.get(), QPoint()).y(), technician->mapTo(m_screen.get(), QPoint()).y()) << where;
            }
        }
    }
}
