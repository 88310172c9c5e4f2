/*
 * Gives the container its constructor, which just passes on the parent.
 */
#include "CorvaneIsland/Kit/FlippedWorkView.h"

namespace corvane {

FlippedWorkView::FlippedWorkView(QWidget* parent) : QWidget(parent) {}

} // namespace corvane
