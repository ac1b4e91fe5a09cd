#include "ui/paintthreads.h"

#include <QThreadPool>

namespace ui {

void setQuietPainting(bool quiet) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // The ideal count, read once before the first change.
    static const int ideal = pool->maxThreadCount();
    pool->setMaxThreadCount(quiet ? 1 : ideal);
}

} // namespace ui
