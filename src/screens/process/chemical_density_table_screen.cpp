#include "screens/process/chemical_density_table_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace chem_density;

namespace {

// Column headings that wrap onto further lines where a column is too narrow for them, the
// header as tall as the tallest: a heading is never cut (its unit last, at the cut).
class WrappingHeader : public QHeaderView
{
public:
    explicit WrappingHeader(QWidget *parent = nullptr)
        : QHeaderView(Qt::Horizontal, parent)
    {
        setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
        setTextElideMode(Qt::ElideNone);
        connect(this, &QHeaderView::sectionResized, this, &WrappingHeader::refit);
    }

    // Asks the table for the height the headings need now (after a new text or column width).
    void refit()
    {
        // Queued: a column is resized while the table lays its headers out.
        QTimer::singleShot(0, this, [this] {
            if (sizeHint().height() != height())
                emit geometriesChanged();
        });
    }

    QSize sizeHint() const override
    {
        QSize hint = QHeaderView::sizeHint();
        for (int i = 0; model() && i < count(); ++i)
            hint.setHeight(qMax(hint.height(), wrappedHeight(i)));
        return hint;
    }

private:
    // The room a heading's lines have in its section, as the style draws them.
    QRect labelRect(int logical) const
    {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.section = logical;
        opt.rect = QRect(0, 0, sectionSize(logical), height());
        return style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
    }
    // The headings' font: bold, as the header measures them.
    QFont headingFont() const
    {
        QFont f = font();
        f.setBold(true);
        return f;
    }

    // The section's height of one line, grown by the further lines of its wrapped heading.
    int wrappedHeight(int logical) const
    {
        const int oneLine = sectionSizeFromContents(logical).height();
        const QString text = model()->headerData(logical, orientation(), Qt::DisplayRole).toString();
        const QFontMetrics metrics(headingFont());
        const int room = qMax(1, labelRect(logical).width());
        const int lines = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap | Qt::AlignCenter, text).height();
        return oneLine + qMax(0, lines - metrics.height());
    }
};

// The table fills the rest of the page, but never less than its headings and a few rows: on a
// window too low for that the page scrolls instead of squeezing the controls above.
class DensityTable : public QTableView
{
public:
    static constexpr int kLeastRows = 4;

    using QTableView::QTableView;

    QSize minimumSizeHint() const override
    {
        const int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height()
                           + kLeastRows * verticalHeader()->defaultSectionSize();
        return {QTableView::minimumSizeHint().width(), height};
    }
};

// The chemical chooser: 320 wide where the row has the room, narrower where it has not.
class ChemicalChooser : public ui::DropDown
{
public:
    static constexpr int kWidth = 320;

    ChemicalChooser() { setMaximumWidth(kWidth); }
    QSize sizeHint() const override { return {kWidth, ui::DropDown::sizeHint().height()}; }
};

} // namespace

// The table's rows as a view reads them: temperature with 1 decimal, density with 3.
class DensityRowsModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const std::vector<TempRho> *rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    void setHeader(const QString &t, const QString &rho)
    {
        m_header = {t, rho};
        emit headerDataChanged(Qt::Horizontal, 0, 1);
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_rows || !index.isValid() || index.row() >= int(m_rows->size()))
            return {};
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter | Qt::AlignLeading);
        if (role != Qt::DisplayRole)
            return {};
        const TempRho &row = (*m_rows)[std::size_t(index.row())];
        return index.column() == 0 ? core::toFixed(row.t, 1) : core::toFixed(row.rho, 3);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // A wrapped heading breaks at a space, never inside its unit ("kg/m³").
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_header.size())
            return QString(m_header[section]).replace(u'/', u"/\u2060"_qs);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    const std::vector<TempRho> *m_rows = nullptr;
    QStringList m_header{QString(), QString()};
};

ChemicalDensityTableScreen::ChemicalDensityTableScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    const process::initial::ChemicalDensityTable init;
    m_selectedChemical = init.chemicalIndex;

    m_copyAction = ui::addWrappingAction(m_appBar, u"copy_all"_qs);
    connect(m_copyAction, &QAbstractButton::clicked, this, &ChemicalDensityTableScreen::copyCsv);
    setUpAppBar(m_appBar);

    auto *page = new QWidget;
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *column = new QWidget;
    column->setMaximumWidth(760);
    centre->addWidget(column, 1);
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);

    // Chooser, range and the generate button, wrapping on narrow pages.
    auto *controls = new QWidget;
    auto *flow = new ui::FlowLayout(controls, 12, 8);
    m_chemicalDrop = new ChemicalChooser;
    m_chemicalDrop->setChoiceElided(true);
    const std::vector<Chemical> chemicals = getChemicals(AppLocalizations::of());
    for (int i = 0; i < int(chemicals.size()); ++i)
        m_chemicalDrop->addItem(chemicals[std::size_t(i)].name, i);
    m_chemicalDrop->setCurrentIndex(m_selectedChemical);
    m_tMinCtrl = ui::numberField(init.tMin, {.width = 110});
    m_tMaxCtrl = ui::numberField(init.tMax, {.width = 110});
    m_stepCtrl = ui::numberField(init.step, {.width = 110});
    m_generateButton = new ui::WrapButton;
    m_generateButton->setIcon(ui::Icon::material(u"table_chart").toIcon(20, theme::colors().onPrimary));
    for (QWidget *w : std::initializer_list<QWidget *>{m_chemicalDrop, m_tMinCtrl, m_tMaxCtrl, m_stepCtrl,
                                                       m_generateButton})
        flow->addWidget(w);
    body->addWidget(controls);
    connect(m_chemicalDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_selectedChemical = index;
        recalc();
    });
    for (ui::NumberField *f : {m_tMinCtrl, m_tMaxCtrl, m_stepCtrl})
        connect(f, &ui::TextField::returnPressed, this, &ChemicalDensityTableScreen::recalc);
    connect(m_generateButton, &QPushButton::clicked, this, &ChemicalDensityTableScreen::recalc);
    addCalculateAction(m_generateButton);

    // How the values come about.
    auto *infoRow = new QHBoxLayout;
    infoRow->setSpacing(8);
    infoRow->addWidget(ui::iconLabel(u"info"_qs, theme::colors().primary, 18), 0, Qt::AlignTop);
    m_info = ui::textLabel(ui::TextRole::BodySmall);
    infoRow->addWidget(m_info, 1);
    body->addLayout(infoRow);

    // The table fills the rest of the page.
    m_model = new DensityRowsModel(this);
    m_model->setRows(&m_rows);
    m_table = new DensityTable;
    m_header = new WrappingHeader(m_table);
    m_table->setHorizontalHeader(m_header);
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setAlternatingRowColors(true);
    // Tab leaves the table; the arrows move through its cells.
    m_table->setTabKeyNavigation(false);
    body->addWidget(m_table, 1);

    setPage({m_appBar}, ui::scrollPage(this, page));
    retranslate();
    // The water table follows right after the first frame.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            recalc();
    });
}

void ChemicalDensityTableScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.chem_msg_1());
    // The table is a Tab stop that reads its cells: named by the page it fills.
    m_table->setAccessibleName(l10n.chem_msg_1());
    m_copyAction->setLabel(l10n.chem_msg_10());
    m_chemicalDrop->setLabel(l10n.chem_msg_2());
    QStringList names;
    for (const Chemical &c : getChemicals(l10n))
        names << c.name;
    m_chemicalDrop->setItemTexts(names);
    m_tMinCtrl->setLabel(l10n.chem_msg_3());
    m_tMaxCtrl->setLabel(l10n.chem_msg_4());
    m_stepCtrl->setLabel(l10n.chem_msg_5());
    m_generateButton->setText(ui::escapeMnemonic(l10n.chem_msg_6()));
    m_info->setText(l10n.chem_msg_7());
    m_model->setHeader(l10n.chem_msg_8(), l10n.chem_msg_9());
    static_cast<WrappingHeader *>(m_header)->refit();
}

void ChemicalDensityTableScreen::recalc()
{
    const std::vector<Chemical> chemicals = getChemicals(AppLocalizations::of());
    const Chemical &chemical = chemicals[std::size_t(m_selectedChemical)];
    // No temperature lies below absolute zero: said under the field, and no table is built.
    bool refused = false;
    for (ui::NumberField *field : {m_tMinCtrl, m_tMaxCtrl}) {
        field->checkRule(process::readNumber(field->text()),
                         core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
        refused = refused || field->ruleRefused();
    }
    const Range range = readRange(m_tMinCtrl->text(), m_tMaxCtrl->text(), m_stepCtrl->text());
    m_rows = refused ? std::vector<TempRho>() : buildTable(chemical.points, range.tMin, range.tMax, range.step);
    m_model->setRows(&m_rows);
}

void ChemicalDensityTableScreen::copyCsv()
{
    const QString confirmation = AppLocalizations::of().chem_msg_11();
    platform::clipboard().setText(toCsv(m_rows));
    if (isVisible())
        ui::SnackBar::show(this, confirmation);
}
