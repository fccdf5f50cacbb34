// The catalogue as the hidden list LB5 holds it: once the window is built, the game reads
// its puzzles only through this list.
#pragma once

#include "model/catalogue.h"

class QListWidget;

class ListCatalogueLines final : public zb::CatalogueLines {
public:
    explicit ListCatalogueLines(const QListWidget& list) : list_(list) {}
    int lineCount() const override;
    std::string line(int index) const override;

private:
    const QListWidget& list_;
};
