/*
 * Redraws the parts of a frame that differ from the one shown before, or all of it when asked or
 * when nothing valid is shown. Steps are paired with the previous frame's by owner and part; the
 * boxes of unpaired, altered or reordered steps are clipped by Add, joined by Merge and painted by
 * Draw. Bottom steps that stay unchanged long enough are composed once by MakeBackdrop, and Draw
 * then starts from those pixels. The backdrop is checked, and perhaps remade, before any box is
 * drawn; the new steps and their counts replace the old ones last.
 */
#include "platform/render/Compose.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace vurble {
namespace {
bool KeyLess(const void* ao, uint32_t ap, const void* bo, uint32_t bp) {
  if (ao != bo) return std::less<const void*>()(ao, bo);
  return ap < bp;
}
// Boxes this close are drawn as one (the strip between costs less than a box of its own).
constexpr int kNear = 8;
}  // namespace

void Composer::Forget() {
  // The backdrop is kept: its pixels depend on its own steps, not on what the target holds.
  valid_ = false;
}

void Composer::DropBackdrop() {
  backdropValid_ = false;
  backdropCount_ = 0;
  backdropOps_.clear();
  backdropOps_.shrink_to_fit();
  // Swapping with an empty buffer gives the memory back; clearing it would keep the capacity.
  Pixels().swap(backdrop_);
}

void Composer::Add(PixelBox b) {
  b = b.Intersect(frame_);
  if (!b.empty()) changed_.push_back(b);
}

void Composer::Merge() {
  auto& v = changed_;
  if (v.size() > 96) {  // a frame that changed all over: one box
    PixelBox all;
    for (auto& b : v) all = all.Union(b);
    v.assign(1, all);
  }
  // Boxes become one where that adds few pixels to draw: the box around both holds little
  // more than what the two cover (nearly touching boxes, or one mostly over the other).
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < v.size(); ++i)
      for (size_t j = i + 1; j < v.size(); ++j) {
        const PixelBox u = v[i].Union(v[j]);
        const long covered = v[i].area() + v[j].area() - v[i].Intersect(v[j]).area();
        const PixelBox grown{v[i].x0 - kNear, v[i].y0 - kNear, v[i].x1 + kNear, v[i].y1 + kNear};
        // Two 10 x 10 boxes touching only at a corner cover 200 pixels and their union 400: over
        // the limit of 250, but they are near and 400 <= 200 + 8 * (20 + 20), so they merge. Side
        // by side with a gap of 20 they are not near, and stay apart.
        if (u.area() > covered + covered / 4 &&
            !(grown.Overlaps(v[j]) && u.area() <= covered + kNear * (u.x1 - u.x0 + u.y1 - u.y0)))
          continue;
        v[i] = u;
        v[j] = v.back();
        v.pop_back();
        again = true;
        // The last box has just moved into slot j, so that slot is looked at again. Pairs already
        // passed over may now fit the grown box, hence another round.
        --j;
      }
  }
  // Too many: the pair whose union adds least is merged, until few enough.
  while (static_cast<int>(v.size()) > std::max(1, maxBoxes)) {
    size_t bi = 0, bj = 1;
    long best = -1;
    for (size_t i = 0; i < v.size(); ++i)
      for (size_t j = i + 1; j < v.size(); ++j) {
        const long grow = v[i].Union(v[j]).area() - v[i].area() - v[j].area();
        if (best < 0 || grow < best) {
          best = grow;
          bi = i;
          bj = j;
        }
      }
    v[bi] = v[bi].Union(v[bj]);
    v[bj] = v.back();
    v.pop_back();
  }
  long total = 0;
  for (auto& b : v) total += b.area();
  // From 60% of the frame upwards one whole box is used. Overlaps still left between boxes count
  // twice in the total. With no boxes the total is 0 and the list stays empty.
  if (total * 10 >= frame_.area() * 6) v.assign(1, frame_);
}

bool Composer::BackdropHolds(const std::vector<DrawOp>& ops) const {
  // Once this has failed, the flag stays false until MakeBackdrop succeeds, even if the old steps
  // come back.
  if (!backdropValid_ || ops.size() < backdropCount_) return false;
  for (size_t i = 0; i < backdropCount_; ++i)
    if (!ops[i].Same(backdropOps_[i])) return false;
  return true;
}

void Composer::MakeBackdrop(Canvas& canvas, const std::vector<DrawOp>& ops, size_t count) {
  const int w = frame_.x1, h = frame_.y1;
  backdrop_.resize(static_cast<size_t>(w) * h);
  // The surface borrows backdrop_'s memory, so the vector must not be resized while it lives. Rows
  // are packed at w * 4 bytes, the stride Draw counts on.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(backdrop_.data(), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    backdropValid_ = false;
    return;
  }
  {
    Canvas under(s, canvas.scale());
    for (size_t i = 0; i < count; ++i) under.Execute(ops[i], frame_);
  }
  SDL_FreeSurface(s);
  backdropOps_.assign(ops.begin(), ops.begin() + static_cast<long>(count));
  backdropCount_ = count;
  backdropValid_ = true;
  framesSinceBackdrop_ = 0;
  ++backdropsMade_;
}

void Composer::Draw(Canvas& canvas, const std::vector<DrawOp>& ops, const PixelBox& box,
                    size_t from) {
  SDL_Surface* t = canvas.target();
  if (from > 0) {
    // The copy is not clipped, so the box must lie inside the frame; Add's clipping ensures that,
    // and unions of clipped boxes stay inside too.
    const size_t n = static_cast<size_t>(box.x1 - box.x0) * 4;
    for (int y = box.y0; y < box.y1; ++y)
      std::memcpy(static_cast<uint8_t*>(t->pixels) + static_cast<size_t>(y) * t->pitch +
                      static_cast<size_t>(box.x0) * 4,
                  backdrop_.data() + static_cast<size_t>(y) * frame_.x1 + box.x0, n);
  }
  for (size_t i = from; i < ops.size(); ++i)
    if (ops[i].box.Overlaps(box)) canvas.Execute(ops[i], box);
  pixelsDrawn_ += box.area();
}

void Composer::Compose(Canvas& canvas, const std::vector<DrawOp>& ops, bool whole) {
  changed_.clear();
  const PixelBox frame{0, 0, canvas.width(), canvas.height()};
  if (!canvas.target() || frame.empty()) return;
  if (!(frame == frame_)) {
    valid_ = false;
    DropBackdrop();
  }
  frame_ = frame;
  nextSettled_.assign(ops.size(), 0);
  if (whole || !valid_) {
    changed_.push_back(frame_);
  } else {
    keys_.clear();
    for (size_t j = 0; j < shown_.size(); ++j)
      keys_.push_back({shown_[j].owner, shown_[j].part, static_cast<uint32_t>(j)});
    std::sort(keys_.begin(), keys_.end(), [](const Keyed& a, const Keyed& b) {
      return KeyLess(a.owner, a.part, b.owner, b.part);
    });
    matched_.assign(shown_.size(), 0);
    long latest = -1;  // the latest shown step met so far, in the new order
    for (size_t i = 0; i < ops.size(); ++i) {
      const DrawOp& op = ops[i];
      auto it =
          std::lower_bound(keys_.begin(), keys_.end(), op, [](const Keyed& k, const DrawOp& o) {
            return KeyLess(k.owner, k.part, o.owner, o.part);
          });
      if (it == keys_.end() || it->owner != op.owner || it->part != op.part) {
        Add(op.box);  // appeared
        continue;
      }
      const size_t j = it->index;
      // When several steps share an owner and part, the search finds the same shown step for each.
      // The first takes it, the others count as new, and the shown ones left over are redrawn as
      // gone.
      if (matched_[j]) {
        Add(op.box);
        continue;
      }
      matched_[j] = 1;
      if (!op.Same(shown_[j])) {
        Add(op.box);
        Add(shown_[j].box);
      } else if (static_cast<long>(j) < latest) {
        Add(op.box);  // now drawn after a step it was drawn before
      } else if (j < settled_.size()) {
        nextSettled_[i] = settled_[j] + 1;
      }
      // If A, B were shown and now come as B, A, then B sets this to 1 and A, at 0, counts as
      // moved; its box covers every pixel where the two meet.
      latest = std::max(latest, static_cast<long>(j));
    }
    for (size_t j = 0; j < shown_.size(); ++j)
      if (!matched_[j]) Add(shown_[j].box);  // went
    Merge();
  }
  // The backdrop: the bottom steps that have settled.
  backdropValid_ = BackdropHolds(ops);
  ++framesSinceBackdrop_;
  size_t settled = 0;
  while (settled < ops.size() && nextSettled_[settled] >= settledFrames) ++settled;
  // A valid backdrop of 5 steps is replaced only when 8 or more have settled, so small gains do
  // not cause a full recomposition.
  if (useBackdrop && settled >= 2 && framesSinceBackdrop_ >= settledFrames &&
      (!backdropValid_ || settled > backdropCount_ + 2))
    MakeBackdrop(canvas, ops, settled);
  const size_t from = useBackdrop && backdropValid_ ? backdropCount_ : 0;
  for (const PixelBox& b : changed_) Draw(canvas, ops, b, from);
  // The copied steps may outlive their pictures: they are only compared through Same, which reads
  // the id and never follows img.
  shown_.assign(ops.begin(), ops.end());
  settled_.swap(nextSettled_);
  valid_ = true;
}

}  // namespace vurble
