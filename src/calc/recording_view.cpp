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

void RecordingView::ClearReport() {
  // The first line's storage last, to be taken first.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) spare_.push_back(std::move(*line));
  lines.clear();
}

void RecordingView::AddLine(const std::string& line) {
  if (spare_.empty()) {
    lines.push_back(line);
    // Room to keep every line made so far, asked for while lines are being made anyway.
    spare_.reserve(lines.capacity());
    return;
  }
  lines.push_back(std::move(spare_.back()));
  spare_.pop_back();
  lines.back().assign(line);
}
