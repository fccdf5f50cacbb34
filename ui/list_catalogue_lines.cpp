// ListCatalogueLines: zb::CatalogueLines over a QListWidget.
#include "list_catalogue_lines.h"

#include <QListWidget>

#include <stdexcept>

int ListCatalogueLines::lineCount() const
{
    return list_.count();
}

std::string ListCatalogueLines::line(int index) const
{
    const QListWidgetItem* item = list_.item(index);
    // QListWidget gives null for an index below 0 or from lineCount() on; throwing here keeps it
    // from being dereferenced.
    if (item == nullptr)
        throw std::out_of_range("catalogue line " + std::to_string(index));
    // The returned copy is UTF-8, whatever the locale.
    return item->text().toStdString();
}
