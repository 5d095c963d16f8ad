/*
 * Keeps one process-wide flag, off at start; its relaxed atomic access orders no other data
 * between threads.
 */
#include "engine/ReducedMotion.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> reduced{false};

}  // namespace

bool ReducedMotion() { return reduced.load(std::memory_order_relaxed); }
void SetReducedMotion(bool on) { reduced.store(on, std::memory_order_relaxed); }

}  // namespace engine
