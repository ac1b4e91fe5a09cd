#include "screens/tfstore.h"

TfStore::TfStore(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmStore"));
    setAlign(ui::Align::Client);
}
