#pragma once
// Draws a frame's steps (DrawOp, recorded by a Canvas) into the canvas's target where they
// differ from the steps of the frame the target shows: the boxes of every step that appeared,
// went, or changed its picture, place, size, turn, colour or tint, and of every step drawn in
// another order, are drawn again (each box from the bottom step up), and nothing else. A frame
// drawn this way has the very pixels of the same frame drawn whole.
//
// The bottom steps that stayed the same for a while (backgrounds, shelves, panels) are kept
// composed in a picture of their own, the backdrop: a box drawn again starts from it instead of
// from the first step.
#include <cstdint>
#include <vector>

#include "platform/render/Canvas.h"

namespace vurble {

class Composer {
 public:
  // Brings the target to `ops`. `whole`: draws all of it (also the first time, or after
  // Forget). The boxes drawn are in changed().
  void Compose(Canvas& canvas, const std::vector<DrawOp>& ops, bool whole = false);
  const std::vector<PixelBox>& changed() const { return changed_; }
  // The target holds something else now: the next Compose draws it whole.
  void Forget();
  // The backdrop frees its memory (a scene that goes).
  void DropBackdrop();

  bool useBackdrop = true;
  // Boxes are merged beyond this many (and into one when they cover most of the frame).
  int maxBoxes = 12;
  // Steps unchanged for this many frames running may go into the backdrop.
  int settledFrames = 20;

  // What it did, for tests and benchmarks.
  long pixelsDrawn() const { return pixelsDrawn_; }     // boxes' area, summed
  int backdropsMade() const { return backdropsMade_; }  // times the backdrop was composed
  int backdropSteps() const { return backdropValid_ ? backdropCount_ : 0; }  // steps in it now

 private:
  void Add(PixelBox b);
  void Merge();
  void Draw(Canvas& canvas, const std::vector<DrawOp>& ops, const PixelBox& box, size_t from);
  bool BackdropHolds(const std::vector<DrawOp>& ops) const;
  void MakeBackdrop(Canvas& canvas, const std::vector<DrawOp>& ops, size_t count);

  std::vector<DrawOp> shown_;  // the steps the target shows
  std::vector<int> settled_;   // per shown step: frames it has stayed the same
  std::vector<int> nextSettled_;
  struct Keyed {
    const void* owner;
    uint32_t part;
    uint32_t index;
  };
  std::vector<Keyed> keys_;  // shown_, sorted by owner and part
  std::vector<char> matched_;
  std::vector<PixelBox> changed_;
  bool valid_ = false;
  PixelBox frame_;
  long pixelsDrawn_ = 0;
  // The backdrop: the first backdropCount_ steps of backdropOps_ composed over the frame.
  Pixels backdrop_;
  std::vector<DrawOp> backdropOps_;
  size_t backdropCount_ = 0;
  bool backdropValid_ = false;
  int backdropsMade_ = 0;
  long framesSinceBackdrop_ = 0;
};

}  // namespace vurble
