// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/Accessibility.h"

#include "ui/widgets/PictureBox.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace heartpost {

namespace {

// These dynamic properties are the only link between the setters at the end and the accessible
// objects: a setter writes on the widget, and the object reads the value back when it is asked. A
// name must therefore be the same on both sides, and an unset property reads as an invalid
// QVariant, which is how an unmarked widget is told apart.
constexpr char kRoleProperty[] = "heartpostAccessibleRole";
constexpr char kRowProperty[] = "heartpostTableRow";
constexpr char kColumnProperty[] = "heartpostTableColumn";
constexpr char kHeadersProperty[] = "heartpostColumnHeaders";
constexpr char kHeaderColumnProperty[] = "heartpostHeaderColumn";
constexpr char kCellTextProperty[] = "heartpostCellText";
constexpr char kReadWithAnotherProperty[] = "heartpostReadWithAnother";
constexpr char kCurrentRowProperty[] = "heartpostCurrentRow";
constexpr char kCurrentColumnProperty[] = "heartpostCurrentColumn";

// A control of the game with the role it was given. A picture that is pressed like a button
// can be pressed by a screen reader too.
class GameAccessible : public QAccessibleWidget {
public:
    GameAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Press goes in front of Qt's own actions, so a reader that takes the first action as the main
    // one presses the picture.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && qobject_cast<PictureBox*>(widget()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        auto* box = qobject_cast<PictureBox*>(widget());
        if (box && name == pressAction()) {
            // Emits the picture's own signal, so whatever is connected to it runs without any
            // mouse event being made up.
            emit box->clicked();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // The children a screen reader walks through: those of Qt's own list that are not read
    // with another.
    int childCount() const override { return static_cast<int>(readChildren().size()); }
    // The index counts in the filtered list, not in Qt's child list. childCount, child and
    // indexOfChild must all go through readChildren, or a reader would walk to the wrong control
    // or past the end.
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = readChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        // The cast holds because the object was just checked to be a widget. A widget that is
        // passed over, or that lies deeper than a direct child, is not in the list and gives -1.
        return static_cast<int>(readChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // Built anew on each call, so a control added, removed or marked by SetReadWithAnother counts
    // from the next question on. Child windows, focus frames, menus and rubber bands are left out
    // because they are not part of the container's contents; hidden controls stay in.
    QList<QWidget*> readChildren() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || qobject_cast<QFocusFrame*>(child) ||
                qobject_cast<QMenu*>(child) ||
                child->objectName() == QLatin1String("qt_rubberband") ||
                child->property(kReadWithAnotherProperty).toBool())
                continue;
            children.append(child);
        }
        return children;
    }
};

QWidget* CellWidget(const QWidget& table, int row, int column)
{
    for (QObject* child : table.children()) {
        auto* cell = qobject_cast<QWidget*>(child);
        // The isValid test matters for row 0, column 0: an unset property converts to 0, so
        // without it any unmarked child would pass for the first cell.
        if (cell && cell->property(kRowProperty).toInt() == row &&
            cell->property(kColumnProperty).toInt() == column &&
            cell->property(kRowProperty).isValid())
            return cell;
    }
    return nullptr;
}

QWidget* HeaderWidget(const QWidget& table, int column)
{
    for (QObject* child : table.children()) {
        auto* header = qobject_cast<QWidget*>(child);
        // As with cells, an unset property would read as column 0, so validity is tested first.
        if (header && header->property(kHeaderColumnProperty).isValid() &&
            header->property(kHeaderColumnProperty).toInt() == column)
            return header;
    }
    return nullptr;
}

// A table made of the labels it holds, each marked with its row and column.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the table base must come before the pointer turns into void*: with two base
        // classes the table part lies at another address than the object itself.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Counts every place of the grid, also one that no label fills; child gives null there. Column
    // headers are not counted.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        // Children are numbered row by row: with 3 columns, index 7 is row 2, column 1. A table
        // without cells has been turned away above, so there is no division by zero.
        return cellAt(index / columns, index % columns);
    }
    // The inverse of child: row 2, column 1 of 3 columns gives 2 * 3 + 1 = 7. A header label has
    // no row property and so gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object())
            return -1;
        const QVariant row = child->object()->property(kRowProperty);
        const QVariant column = child->object()->property(kColumnProperty);
        if (!row.isValid() || !column.isValid())
            return -1;
        return row.toInt() * columnCount() + column.toInt();
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        QWidget* cell = CellWidget(*widget(), row, column);
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
    // The keyboard focus stays on the table widget itself, so the cell in use comes from what
    // TellCurrentCell last stored. Without focus, or before a cell was ever told, Qt's own answer
    // stands.
    QAccessibleInterface* focusChild() const override
    {
        const QVariant row = widget()->property(kCurrentRowProperty);
        if (!widget()->hasFocus() || !row.isValid())
            return QAccessibleWidget::focusChild();
        return cellAt(row.toInt(), widget()->property(kCurrentColumnProperty).toInt());
    }
    // Cells can't be selected, only moved through: every selection query here answers none, and
    // every request to select or unselect reports failure.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        const QStringList headers = widget()->property(kHeadersProperty).toStringList();
        return column >= 0 && column < headers.size() ? headers[column] : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return extent(kColumnProperty); }
    int rowCount() const override { return extent(kRowProperty); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The size is the highest marked index plus one, so rows 0 to 9 give 10 and a table with no
    // marked children gives 0. It is worked out from the children at each call, so there is no
    // stored count to keep in step when cells are added.
    int extent(const char* property) const
    {
        int count = 0;
        for (QObject* child : widget()->children())
            if (const QVariant place = child->property(property); place.isValid())
                count = std::max(count, place.toInt() + 1);
        return count;
    }
};

// One cell of such a table. A cell that is not drawn (the rank, which the window shows by
// the row's place) is still read, where its row is.
class CellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit CellAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The name is looked for in order: the text given by SetAccessibleCellText, then the widget's
    // accessible name, then what the label shows. A given text that is empty still counts, because
    // its property is valid, so the cell reads as empty instead of falling through to the label.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            if (const QVariant given = widget()->property(kCellTextProperty); given.isValid())
                return given.toString();
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        // Qt reports a hidden widget as invisible and a reader would skip it. A hidden cell takes
        // its visibility from the table instead, so it disappears only along with the table.
        if (widget()->parentWidget() && widget()->parentWidget()->isVisible())
            shown.invisible = false;
        return shown;
    }
    QRect rect() const override
    {
        if (widget()->isVisible() || !widget()->parentWidget())
            return QAccessibleWidget::rect();
        // Qt gives a hidden widget an empty rectangle. The cell's geometry inside the table is
        // mapped to the screen instead, so a hidden cell needs its geometry set where its row is.
        const QRect place = widget()->geometry();
        return QRect(widget()->parentWidget()->mapToGlobal(place.topLeft()), place.size());
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // Headers and cells are siblings under the table, so the header is looked up through the
        // parent by column number. The list is empty when the column was given no header.
        QWidget* header = widget()->parentWidget()
                              ? HeaderWidget(*widget()->parentWidget(), columnIndex())
                              : nullptr;
        if (!header)
            return {};
        return {QAccessible::queryAccessibleInterface(header)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return widget()->property(kColumnProperty).toInt(); }
    int rowIndex() const override { return widget()->property(kRowProperty).toInt(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // Relies on cells being direct children of the table; a container between them would be
    // returned in its place.
    QAccessibleInterface* table() const override { return parent(); }
};

// A column's header: never drawn (the window's columns speak for themselves to the eye), read
// with each cell of its column.
class HeaderAccessible : public QAccessibleWidget {
public:
    explicit HeaderAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ColumnHeader)
    {
    }
    // Takes the label's text directly, so a new call of SetAccessibleColumns is heard with nothing
    // else to update.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        // The header label is hidden for good, so without this it would be reported as invisible
        // even while the table is on show.
        if (widget()->parentWidget() && widget()->parentWidget()->isVisible())
            shown.invisible = false;
        return shown;
    }
};

// Qt calls this when a widget's accessible object is first needed. The marks are tried in order: a
// cell mark wins over a header mark, and both win over a role. Null leaves the widget to Qt's own
// choice. Qt keeps the object it gets, so a widget should be marked before a reader first asks
// about it; a role set later would not change the kind of object.
QAccessibleInterface* GameAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(kRowProperty).isValid())
        return new CellAccessible(widget);
    if (widget->property(kHeaderColumnProperty).isValid())
        return new HeaderAccessible(widget);
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    const auto given = static_cast<QAccessible::Role>(role.toInt());
    if (given == QAccessible::Table)
        return new TableAccessible(widget);
    return new GameAccessible(widget, given);
}

void InstallFactoryOnce()
{
    // A static local is initialised once, so the setters can all call this freely and the factory
    // is installed with the first marked widget.
    static const bool installed = [] {
        QAccessible::installFactory(GameAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    InstallFactoryOnce();
    // Kept as an int, which the factory casts back to the role.
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

// Can be called again, for instance with reworded headers: labels that exist are found by column
// and get the new text, and only the missing ones are made. The table owns them.
void SetAccessibleColumns(QWidget& table, const QStringList& headers)
{
    InstallFactoryOnce();
    table.setProperty(kHeadersProperty, headers);
    for (int column = 0; column < headers.size(); ++column) {
        QWidget* header = HeaderWidget(table, column);
        if (!header) {
            header = new QLabel(&table);
            header->setObjectName(QStringLiteral("columnHeader%1").arg(column));
            header->setProperty(kHeaderColumnProperty, column);
            // Hidden explicitly, because a child label left alone would appear together with its
            // table.
            header->hide();
        }
        // The cast holds because the header property is set only on the QLabel made above.
        static_cast<QLabel*>(header)->setText(headers[column]);
    }
}

void SetReadWithAnother(QWidget& widget, bool readWithAnother)
{
    // Takes effect through readChildren, which reads the mark at each walk; an unmarked widget
    // counts as false.
    widget.setProperty(kReadWithAnotherProperty, readWithAnother);
}

void SetAccessibleCellText(QWidget& cell, const std::optional<QString>& text)
{
    // An invalid QVariant removes the property, and the cell goes back to its own text. An empty
    // string is a valid value and stays in force.
    cell.setProperty(kCellTextProperty, text ? QVariant(*text) : QVariant());
}

void TellCurrentCell(QWidget& table, int row, int column)
{
    // Stored before the focus test, so that focusChild finds the right cell when the keyboard
    // reaches the table later.
    table.setProperty(kCurrentRowProperty, row);
    table.setProperty(kCurrentColumnProperty, column);
    // Without the keyboard on the table, a focus event would pull the reader away from the control
    // in use.
    if (!table.hasFocus())
        return;
    if (QWidget* cell = CellWidget(table, row, column)) {
        QAccessibleEvent moved(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
}

// Row and column count from 0. The marks also set the table's size: a cell marked with row 9 makes
// it at least 10 rows long.
void SetAccessibleCell(QWidget& cell, int row, int column)
{
    InstallFactoryOnce();
    cell.setProperty(kRowProperty, row);
    cell.setProperty(kColumnProperty, column);
}

void OpenMenusOnF10(QMainWindow& window)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    f10->setObjectName(QStringLiteral("openMenusOnF10"));
    // The window is both the shortcut's owner and the connection's context, so the captured
    // reference can't be used after the window is gone. The menu bar is read at each press, and
    // entries without a menu, hidden or disabled are passed over.
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QMenuBar* bar = window.menuBar();
        for (QAction* entry : bar->actions())
            if (entry->menu() && entry->isVisible() && entry->isEnabled()) {
                bar->setActiveAction(entry);
                return;
            }
    });
}

void Announce(QWidget& messageLine, const QString& text)
{
    // Told each time, the same news again (a second empty mailbox) included.
    messageLine.setAccessibleDescription(text);
    // Both events go out after the description is set, so a reader that answers either of them
    // finds the new text.
    QAccessibleEvent told(&messageLine, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
    QAccessibleEvent alert(&messageLine, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace heartpost
