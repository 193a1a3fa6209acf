#include "recording_view.h"

#include <algorithm>
#include <iterator>

namespace {

// Where a label's caption is kept; the end for a label the calculation never reads.
const int* CaptionSlot(int label) {
  return std::find(std::begin(kCaptionLabels), std::end(kCaptionLabels), label);
}

}  // namespace

void RecordingView::SetCaption(int label, std::string text) {
  const int* slot = CaptionSlot(label);
  if (slot != std::end(kCaptionLabels)) {
    captions_[static_cast<std::size_t>(slot - std::begin(kCaptionLabels))] = std::move(text);
  }
}

std::string RecordingView::CaptionText(int label) const {
  const int* slot = CaptionSlot(label);
  if (slot == std::end(kCaptionLabels)) return {};
  return captions_[static_cast<std::size_t>(slot - std::begin(kCaptionLabels))];
}

void RecordingView::CopyCaptionText(int label, std::string& text) const {
  const int* slot = CaptionSlot(label);
  if (slot == std::end(kCaptionLabels)) {
    text.clear();
  } else {
    text.assign(captions_[static_cast<std::size_t>(slot - std::begin(kCaptionLabels))]);
  }
}
