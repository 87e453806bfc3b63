#include "screens/green_energy/pv_maintenance_checklist_report_screen.h"

#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "platform/file_picker.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/device_page.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/kernel/first_paint.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_area.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

using namespace pv_maint;

namespace {

constexpr CheckState kStates[] = {CheckState::ok, CheckState::notOk, CheckState::na};
constexpr int kTileWidth = 180;
constexpr int kPictureHeight = 120;
constexpr char16_t kDefaultCompany[] = u"Korvane Mekatronik";

// The page's own texts in Open Sans, each keeping its size and weight.
void useOpenSans(QWidget *root)
{
    const QStringList families = QStringList{theme::registerFonts().openSans} + theme::fallbackFamilies();
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        QFont f = w->font();
        f.setFamilies(families);
        w->setFont(f);
    }
}

// A text taking the free width and a button at its end: the button on one line where the text's
// lines stay whole beside it, else never more than half the row, so that a long label in either
// wraps (between its words) instead of squeezing the other.
class TextAndButton : public QWidget
{
public:
    TextAndButton(QLabel *text, ui::WrapButton *button)
        : m_text(text)
        , m_button(button)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(kGap);
        row->addWidget(text, 1);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }

protected:
    bool event(QEvent *event) override
    {
        // A new text in either may call for the other width.
        if (event->type() == QEvent::LayoutRequest)
            fit(width());
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        fit(event->size().width());
        QWidget::resizeEvent(event);
    }

private:
    static constexpr int kGap = 12;

    void fit(int width)
    {
        const int free = std::max(1, width - kGap);
        const int own = std::max(m_button->sizeHint().width(), m_button->minimumSizeHint().width());
        const int text = QFontMetrics(m_text->font()).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, m_text->text()).width() + 2;
        const int half = std::max(m_button->unbrokenWidth(), free / 2);
        const int widest = own + text <= free ? own : std::min(own, half);
        if (m_button->maximumWidth() != widest)
            m_button->setMaximumWidth(widest);
        if (m_button->minimumWidth() != widest)
            m_button->setMinimumWidth(widest);
    }

    QLabel *m_text;
    ui::WrapButton *m_button;
};

// One line of text, cut with an ellipsis where it is too wide.
class ElidedLabel : public QLabel
{
public:
    ElidedLabel()
    {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = contentsRect();
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter)),
                   fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

// The photo cropped to fill the area, its position in a badge at the leading top corner.
class PictureView : public QWidget
{
public:
    explicit PictureView(const QByteArray &bytes)
    {
        setFixedHeight(kPictureHeight);
        const QImage image = QImage::fromData(bytes);
        if (!image.isNull())
            m_picture = image.scaled(QSize(kTileWidth, kPictureHeight) * 2, Qt::KeepAspectRatioByExpanding,
                                     Qt::SmoothTransformation);
    }
    void setPosition(int position)
    {
        m_position = position;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF area = rect();
        QPainterPath clip;
        clip.addRoundedRect(area, 10, 10);
        p.setClipPath(clip);
        if (m_picture.isNull()) {
            // Bytes that are no picture this machine can read.
            p.fillRect(area, QColor(0xEE, 0xEE, 0xEE));
            ui::Icon::material(u"broken_image").paint(p, QRectF(area.center() - QPointF(18, 18), QSizeF(36, 36)),
                                                     QColor(0x75, 0x75, 0x75));
        } else {
            const double k = std::max(area.width() / m_picture.width(), area.height() / m_picture.height());
            const QSizeF part(area.width() / k, area.height() / k);
            const QRectF source(QPointF((m_picture.width() - part.width()) / 2, (m_picture.height() - part.height()) / 2),
                                part);
            p.drawImage(area, m_picture, source);
        }
        p.setClipping(false);
        const QString number = QString::number(m_position);
        QFont f = font();
        f.setPixelSize(12);
        f.setWeight(QFont::Bold);
        p.setFont(f);
        const QFontMetrics fm(f);
        const QSizeF badge(std::max(24, fm.horizontalAdvance(number) + 16), 24);
        QRectF r(QPointF(6, 6), badge);
        if (layoutDirection() == Qt::RightToLeft)
            r.moveRight(area.right() - 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawRoundedRect(r, 12, 12);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, number);
        // The pill under the delete button at the trailing corner.
        QRectF pill(area.width() - 36, 4, 32, 32);
        if (layoutDirection() == Qt::RightToLeft)
            pill.moveLeft(4);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(pill, 16, 16);
    }

private:
    QImage m_picture;
    int m_position = 1;
};

} // namespace

namespace pv_maint {

// One attached photo: the picture with its badge and delete button, the file's name and the
// photo's note.
class PhotoTile : public QWidget
{
public:
    PhotoTile(const QByteArray &bytes, const QString &name, std::function<void(PhotoTile *)> onDelete)
        : m_view(new PictureView(bytes))
        , m_name(new ElidedLabel)
        , m_note(new ui::TextArea(2))
        , m_nameText(name)
    {
        setObjectName(u"pvMaintPhotoTile"_qs);
        setFixedWidth(kTileWidth);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        auto *frame = ui::card(pv::flatLook(12, 6));
        frame->contentLayout()->setSpacing(6);
        frame->contentLayout()->addWidget(m_view);
        QFont bold = m_name->font();
        bold.setWeight(QFont::Bold);
        m_name->setFont(bold);
        frame->contentLayout()->addWidget(m_name);
        ui::setDensity(m_note, ui::Density::Compact);
        frame->contentLayout()->addWidget(m_note);
        layout->addWidget(frame);

        m_delete = new ui::IconButton(ui::Icon::material(u"delete"), QString(), m_view);
        m_delete->setIconColor(Qt::white);
        m_delete->setGlyphSize(18);
        m_delete->setObjectName(u"pvMaintPhotoDelete"_qs);
        m_delete->setFixedSize(32, 32);
        QObject::connect(m_delete, &QToolButton::clicked, this, [this, onDelete] { onDelete(this); });
    }

    void retranslate(const AppLocalizations &l, int position)
    {
        m_view->setPosition(position);
        const QString trimmed = m_nameText.trimmed();
        m_name->setText(trimmed.isEmpty() ? l.pv_maint_photos_unnamed() : m_nameText);
        m_note->setLabel(l.pv_maint_photos_note_optional());
        m_delete->setLabel(l.flange_bji_tooltip_delete());
        m_delete->setAccessibleDescription(m_name->text());
    }

    ui::TextArea *note() const { return m_note; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        placeDelete();
    }
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            placeDelete();
    }

private:
    void placeDelete()
    {
        const int x = layoutDirection() == Qt::RightToLeft ? 4 : m_view->width() - m_delete->width() - 4;
        m_delete->move(x, 4);
        m_delete->raise();
    }

    PictureView *m_view;
    ElidedLabel *m_name;
    ui::TextArea *m_note;
    ui::IconButton *m_delete = nullptr;
    QString m_nameText;
};

} // namespace pv_maint

PvMaintenanceChecklistReportScreen::PvMaintenanceChecklistReportScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_items(initialRows())
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);
    body->addWidget(metaCard());
    body->addWidget(scoreCard());
    body->addWidget(measurementCard());
    body->addWidget(photosCard());
    body->addWidget(signatureCard());
    body->addWidget(checklistCard());

    m_buttons = pv::reportButtons();
    connect(m_buttons.copy, &QPushButton::clicked, this, &PvMaintenanceChecklistReportScreen::copy);
    connect(m_buttons.share, &QPushButton::clicked, this, &PvMaintenanceChecklistReportScreen::share);
    connect(m_buttons.pdf, &QPushButton::clicked, this, &PvMaintenanceChecklistReportScreen::printPdf);
    body->addWidget(m_buttons.row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    useOpenSans(column);
    retranslate();
    // The checklist is below the first screenful: its rows follow the page's first frame.
    ui::afterFirstPaint(this, [this] { makeChecklistRows(); });
}

PvMaintenanceChecklistReportScreen::~PvMaintenanceChecklistReportScreen() = default;

QWidget *PvMaintenanceChecklistReportScreen::metaCard()
{
    ui::Card *card = ui::titledCard(m_metaTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = card->contentLayout();
    m_siteCtrl = ui::textField(u"Saha-1"_qs);
    m_customerCtrl = ui::textField();
    m_addressCtrl = new ui::TextArea(2);
    m_powerCtrl = ui::textField();
    m_inverterCtrl = ui::textField();
    m_technicianCtrl = ui::textField();
    m_companyCtrl = ui::textField(QString::fromUtf16(kDefaultCompany));
    m_generalNotesCtrl = new ui::TextArea(3);
    in->addWidget(m_siteCtrl);
    in->addWidget(m_customerCtrl);
    in->addWidget(m_addressCtrl);
    in->addLayout(ui::sideBySide(m_powerCtrl, m_inverterCtrl, 10));
    in->addLayout(ui::sideBySide(m_technicianCtrl, m_companyCtrl, 10));
    in->addWidget(m_generalNotesCtrl);
    return card;
}

QWidget *PvMaintenanceChecklistReportScreen::scoreCard()
{
    ui::Card *card = ui::card(pv::flatLook());
    m_score = ui::styledLabel({16, 900});
    m_resetButton = ui::iconButton(u"refresh", ui::ButtonVariant::Outlined);
    connect(m_resetButton, &QPushButton::clicked, this, &PvMaintenanceChecklistReportScreen::resetAll);
    card->contentLayout()->addWidget(new TextAndButton(m_score, m_resetButton));
    return card;
}

QWidget *PvMaintenanceChecklistReportScreen::measurementCard()
{
    ui::Card *card = ui::titledCard(m_measurementsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = card->contentLayout();
    m_risoCtrl = ui::textField();
    m_irradianceCtrl = ui::textField();
    m_dcVocCtrl = ui::textField();
    m_dcIscCtrl = ui::textField();
    m_acVoltCtrl = ui::textField();
    m_acFreqCtrl = ui::textField();
    m_moduleTempCtrl = ui::textField();
    in->addLayout(ui::sideBySide(m_risoCtrl, m_irradianceCtrl, 10));
    in->addLayout(ui::sideBySide(m_dcVocCtrl, m_dcIscCtrl, 10));
    in->addLayout(ui::sideBySide(m_acVoltCtrl, m_acFreqCtrl, 10));
    in->addWidget(m_moduleTempCtrl);
    return card;
}

QWidget *PvMaintenanceChecklistReportScreen::photosCard()
{
    ui::Card *card = ui::card(pv::flatLook());
    card->contentLayout()->setSpacing(10);
    m_photosTitle = ui::styledLabel({16, 900});
    m_pickButton = ui::iconButton(u"photo_library", ui::ButtonVariant::Outlined);
    connect(m_pickButton, &QPushButton::clicked, this, &PvMaintenanceChecklistReportScreen::addPhotoFromFiles);
    card->contentLayout()->addWidget(new TextAndButton(m_photosTitle, m_pickButton));
    m_photosEmpty = ui::styledLabel({0, 0, pv::greyText()});
    card->contentLayout()->addWidget(m_photosEmpty);
    m_tiles = new QWidget;
    m_tilesLayout = new ui::FlowLayout(m_tiles, 10, 10);
    m_tilesLayout->setContentsMargins(0, 0, 0, 0);
    card->contentLayout()->addWidget(m_tiles);
    return card;
}

QWidget *PvMaintenanceChecklistReportScreen::signatureCard()
{
    ui::Card *card = ui::titledCard(m_signatureTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    m_signatureSwitch = ui::switchRow(ui::styledLabel({0, 700}));
    m_signatureSwitch.toggle->setChecked(m_signatureEnabled);
    connect(m_signatureSwitch.toggle, &ui::Switch::toggled, this, [this](bool on) {
        m_signatureEnabled = on;
        m_signatureCtrl->setVisible(on);
    });
    card->contentLayout()->addWidget(m_signatureSwitch.row);
    m_signatureCtrl = ui::textField();
    card->contentLayout()->addWidget(m_signatureCtrl);
    return card;
}

QWidget *PvMaintenanceChecklistReportScreen::checklistCard()
{
    ui::Card *card = ui::titledCard(m_checklistTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    m_checklistRows = card->contentLayout();
    return card;
}

void PvMaintenanceChecklistReportScreen::makeChecklistRows()
{
    const AppLocalizations &l = AppLocalizations::of();
    QVBoxLayout *in = m_checklistRows;
    for (int i = int(m_rowTitles.size()); i < int(m_items.size()); ++i) {
        const CheckRow &row = m_items[size_t(i)];
        if (row.isSection) {
            in->addSpacing(6);
            QLabel *title = ui::styledLabel({16, 900});
            QFrame *line = ui::divider();
            in->addWidget(title);
            in->addWidget(line);
            title->show();
            line->show();
            m_rowTitles << title;
            m_chips << std::array<ui::Chip *, 3>{};
            m_notes << nullptr;
            retranslateRow(i, l);
            continue;
        }
        QLabel *title = ui::styledLabel({15, 700});
        in->addWidget(title);
        // The three answers are one choice: a radio group named by the item.
        // Three of equal width, whatever their labels; a long one wraps between its words, and
        // where a word does not fit a third of the row they stand one under the other.
        auto *group = new ui::ActionRow(ui::ActionRow::Widths::EqualWrapped, ui::ActionRow::Stacked::FullWidth);
        group->setSpacing(8);
        std::array<ui::Chip *, 3> three{};
        for (int s = 0; s < 3; ++s) {
            auto *chip = new ui::Chip;
            QSizePolicy policy = chip->sizePolicy();
            policy.setHorizontalPolicy(QSizePolicy::Ignored);
            chip->setSizePolicy(policy);
            const CheckState state = kStates[s];
            connect(chip, &QPushButton::clicked, this, [this, i, state] { setState(i, state); });
            group->addButton(chip);
            three[size_t(s)] = chip;
        }
        in->addWidget(group);
        ui::markRadioGroup(group);
        // One Tab stop, the arrow keys move the answer.
        ui::chipChoice({three.begin(), three.end()}, group);
        ui::TextField *note = ui::textField();
        in->addWidget(note);
        in->addSpacing(6);
        for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(group), static_cast<QWidget *>(note)})
            w->show();
        m_rowTitles << title;
        m_chips << three;
        m_notes << note;
        refreshChips(i);
        retranslateRow(i, l);
    }
}

void PvMaintenanceChecklistReportScreen::retranslateRow(int i, const AppLocalizations &l)
{
    const QString title = itemTitle(l, m_items[size_t(i)].key);
    m_rowTitles[i]->setText(title);
    if (!m_notes[i])
        return;
    m_notes[i]->setLabel(l.pv_maint_note_optional());
    ui::nameInRow(m_notes[i]->edit(), m_notes[i]->labelWidget(), ui::itemName(m_notes[i]->label(), title));
    m_chips[i][0]->parentWidget()->setAccessibleName(title);
    for (int s = 0; s < 3; ++s) {
        ui::Chip *chip = m_chips[i][size_t(s)];
        chip->setLabel(stateText(l, kStates[s]));
        chip->setAccessibleName(ui::itemName(chip->label(), title));
    }
}

void PvMaintenanceChecklistReportScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_maint_title());
    m_metaTitle->setText(l.pv_maint_report_info_title());
    m_siteCtrl->setLabel(l.pv_maint_site_name());
    m_customerCtrl->setLabel(l.pv_maint_customer_optional());
    m_addressCtrl->setLabel(l.pv_maint_address_optional());
    m_powerCtrl->setLabel(l.pv_maint_power_optional());
    m_inverterCtrl->setLabel(l.pv_maint_inverter_optional());
    m_technicianCtrl->setLabel(l.pv_maint_technician_optional());
    m_companyCtrl->setLabel(l.pv_maint_company_optional());
    // The prefilled company name shows whole: where half the row is too narrow for it, the row
    // puts the field under the technician's.
    QLineEdit *company = m_companyCtrl->edit();
    const QFontMetrics metrics(company->font());
    company->setMinimumWidth(company->minimumSizeHint().width() - metrics.maxWidth()
                             + metrics.horizontalAdvance(QString::fromUtf16(kDefaultCompany)) + 4);
    m_generalNotesCtrl->setLabel(l.pv_maint_general_notes_optional());
    m_resetButton->setText(ui::escapeMnemonic(l.pv_maint_btn_reset()));
    m_measurementsTitle->setText(l.pv_maint_measurements_title());
    m_risoCtrl->setLabel(l.pv_maint_riso_mohm());
    m_irradianceCtrl->setLabel(l.pv_maint_irradiance_wm2());
    m_dcVocCtrl->setLabel(l.pv_maint_dc_voc_v());
    m_dcIscCtrl->setLabel(l.pv_maint_dc_isc_a());
    m_acVoltCtrl->setLabel(l.pv_maint_ac_volt_v());
    m_acFreqCtrl->setLabel(l.pv_maint_ac_freq_hz());
    m_moduleTempCtrl->setLabel(l.pv_maint_module_temp_c());
    m_pickButton->setText(ui::escapeMnemonic(l.pv_maint_photos_btn_files()));
    m_photosEmpty->setText(l.pv_maint_photos_empty());
    m_signatureTitle->setText(l.pv_maint_signature_title());
    m_signatureSwitch.title->setText(l.pv_maint_signature_toggle());
    m_signatureSwitch.toggle->setAccessibleName(l.pv_maint_signature_toggle());
    m_signatureCtrl->setLabel(l.pv_maint_signature_name_optional());
    m_checklistTitle->setText(l.pv_maint_checklist_title());
    for (int i = 0; i < int(m_rowTitles.size()); ++i)
        retranslateRow(i, l);
    m_buttons.setTexts(l.pv_maint_btn_copy(), l.pv_maint_btn_share(), l.pv_maint_btn_pdf());
    refreshScore();
    refreshPhotos();
}

void PvMaintenanceChecklistReportScreen::setState(int row, CheckState state)
{
    if (row < 0 || row >= int(m_items.size()) || m_items[size_t(row)].isSection)
        return;
    m_items[size_t(row)].state = state;
    refreshChips(row);
    refreshScore();
}

void PvMaintenanceChecklistReportScreen::refreshChips(int row)
{
    if (row >= int(m_chips.size()))
        return;
    for (int s = 0; s < 3; ++s)
        if (ui::Chip *chip = m_chips[row][size_t(s)]) {
            const bool selected = m_items[size_t(row)].state == kStates[s];
            chip->setChecked(selected);
            // Pill-shaped; the selected one with the accent border and fill and the heaviest label.
            ui::setStyleProperty(chip, "pill", selected ? u"selected"_qs : u"unselected"_qs);
        }
}

void PvMaintenanceChecklistReportScreen::refreshScore()
{
    const AppLocalizations &l = AppLocalizations::of();
    const int ok = scoreOk(m_items);
    const int total = scoreTotal(m_items);
    m_score->setText(l.pv_maint_score_block(ok, total, overallText(l, overallStatus(ok, total))));
}

void PvMaintenanceChecklistReportScreen::refreshPhotos()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_photosTitle->setText(l.pv_maint_photos_title(qint64(m_photos.size()), kMaxPhotos));
    m_photosEmpty->setVisible(m_photos.empty());
    m_tiles->setVisible(!m_photos.empty());
    for (size_t i = 0; i < m_photos.size(); ++i)
        m_photos[i].tile->retranslate(l, int(i + 1));
}

void PvMaintenanceChecklistReportScreen::addPhotoFromFiles()
{
    const AppLocalizations &l = AppLocalizations::of();
    if (m_photos.size() >= size_t(kMaxPhotos)) {
        message(l.pv_maint_photos_limit(kMaxPhotos));
        return;
    }
    const QPointer<PvMaintenanceChecklistReportScreen> guard(this);
    const platform::PickedFile file = platform::filePicker().openFile(
        window(), {{u"images"_qs, {u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"webp"_qs}}});
    // Closed while the dialog was open: the photo goes with the page.
    if (!guard)
        return;
    if (file.status == platform::PickedFile::Status::Cancelled)
        return;
    if (!file.picked() || m_photos.size() >= size_t(kMaxPhotos)) {
        message(AppLocalizations::of().pv_maint_photos_pick_failed());
        return;
    }
    auto *tile = new PhotoTile(file.bytes, file.name, [this](PhotoTile *t) {
        for (size_t i = 0; i < m_photos.size(); ++i)
            if (m_photos[i].tile == t) {
                removePhotoAt(int(i));
                return;
            }
    });
    m_photos.push_back({file.bytes, file.name, tile});
    useOpenSans(tile);
    m_tilesLayout->addWidget(tile);
    tile->show();
    refreshPhotos();
    message(AppLocalizations::of().pv_maint_photos_added());
}

void PvMaintenanceChecklistReportScreen::removePhotoAt(int index)
{
    if (index < 0 || index >= int(m_photos.size()))
        return;
    PhotoTile *tile = m_photos[size_t(index)].tile;
    m_photos.erase(m_photos.begin() + index);
    m_tilesLayout->removeWidget(tile);
    tile->hide();
    // The delete button that asked for this is inside the tile.
    tile->deleteLater();
    refreshPhotos();
    message(AppLocalizations::of().pv_maint_photos_removed());
}

void PvMaintenanceChecklistReportScreen::resetAll()
{
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (m_items[size_t(i)].isSection)
            continue;
        m_items[size_t(i)].state = CheckState::ok;
        if (i < int(m_notes.size()))
            m_notes[i]->setText(QString());
        refreshChips(i);
    }
    for (const Photo &p : m_photos)
        p.tile->note()->setText(QString());
    m_generalNotesCtrl->setText(QString());
    for (ui::TextField *f : {m_risoCtrl, m_irradianceCtrl, m_dcVocCtrl, m_dcIscCtrl, m_acVoltCtrl, m_acFreqCtrl,
                             m_moduleTempCtrl})
        f->setText(QString());
    refreshScore();
    message(AppLocalizations::of().pv_maint_reset_done());
}

Record PvMaintenanceChecklistReportScreen::record() const
{
    Record r;
    r.siteName = m_siteCtrl->text();
    r.customer = m_customerCtrl->text();
    r.address = m_addressCtrl->text();
    r.power = m_powerCtrl->text();
    r.inverter = m_inverterCtrl->text();
    r.technician = m_technicianCtrl->text();
    r.company = m_companyCtrl->text();
    r.generalNotes = m_generalNotesCtrl->text();
    r.signatureName = m_signatureCtrl->text();
    r.riso = m_risoCtrl->text();
    r.irradiance = m_irradianceCtrl->text();
    r.dcVoc = m_dcVocCtrl->text();
    r.dcIsc = m_dcIscCtrl->text();
    r.acVolt = m_acVoltCtrl->text();
    r.acFreq = m_acFreqCtrl->text();
    r.moduleTemp = m_moduleTempCtrl->text();
    for (int i = 0; i < int(m_items.size()); ++i)
        r.rows.push_back({m_items[size_t(i)], i < int(m_notes.size()) && m_notes[i] ? m_notes[i]->text() : QString()});
    for (const Photo &p : m_photos)
        r.photos.push_back({p.bytes, p.name, p.tile->note()->text()});
    r.signatureEnabled = m_signatureEnabled;
    r.when = QDateTime::currentDateTime();
    return r;
}

QString PvMaintenanceChecklistReportScreen::buildTextReport() const
{
    return textReport(AppLocalizations::of(), record());
}

void PvMaintenanceChecklistReportScreen::copy()
{
    pv::copyReport(this, buildTextReport(), [] { return AppLocalizations::of().pv_maint_snack_copied(); });
}

void PvMaintenanceChecklistReportScreen::share()
{
    pv::shareReport(buildTextReport(), AppLocalizations::of().pv_maint_share_subject());
}

void PvMaintenanceChecklistReportScreen::printPdf()
{
    const pdf::Font font = platform::fontSource().assetFont(u"OpenSans-Regular.ttf"_qs);
    Record r = record();
    // No document, no dialog: a font or a photo that cannot be had.
    if (!platform::reportMade([&r, &font] { pdfReport(AppLocalizations::of(), r, font); }))
        return;
    // The same A4 document whatever paper the dialog picks.
    platform::printService().layoutPdf(
        [r = std::move(r), font](const pdf::PageFormat &) { return pdfReport(AppLocalizations::of(), r, font); });
}

void PvMaintenanceChecklistReportScreen::message(const QString &text)
{
    if (isVisible())
        ui::SnackBar::show(this, text);
}
