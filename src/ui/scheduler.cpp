/*
 * Runs every task from one time-ordered queue. Each ScheduledTask owns a slot, and schedule()
 * queues an entry tagged with the slot's generation. The entry goes into a first-in-first-out list
 * when it is due exactly one frame ahead, and into a min-heap otherwise. Cancelling or firing only
 * bumps the generation, so stale entries stay queued until front() skips them or compactIfNeeded()
 * sweeps them. runUntil() pops the earliest live entry of both queues, clears its slot, moves now
 * and calls onDue().
 */
#include "ui/scheduler.h"

#include <QtDebug>
#include <algorithm>

namespace ui {

namespace {

// Min-heap order: earliest due first, then first scheduled first.
struct Later {
    template <typename E> bool operator()(const E& a, const E& b) const {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};

} // namespace

qint64 frameStart(qint64 nowMs) {
    constexpr qint64 frame = Scheduler::kFrameIntervalMs;
    // Floor division, so negative readings fall into the frame before zero: 33 gives 32, -1 gives
    // -16, -16 gives -16.
    const qint64 frames = nowMs >= 0 ? nowMs / frame : -((-nowMs + frame - 1) / frame); // rounded down
    return frames * frame;
}

Scheduler& Scheduler::instance() {
    // Never destroyed: tasks that outlive main() may still unregister safely.
    static Scheduler* scheduler = new Scheduler;
    return *scheduler;
}

Scheduler::Scheduler() : m_clock(&m_realClock) {
    m_now = m_clock->nowMs();
}

void Scheduler::setClock(Clock* clock) {
    m_clock = clock ? clock : &m_realClock;
    reset();
}

void Scheduler::reset() {
    // Bumping each pending slot's generation kills every queued entry, so both queues can be
    // cleared; tasks stay registered.
    for (Slot& slot : m_slots) {
        if (slot.pending) {
            slot.pending = false;
            ++slot.gen;
        }
    }
    m_heap.clear();
    m_frames.clear();
    m_framesHead = 0;
    m_pendingCount = 0;
    m_now = m_clock->nowMs();
}

bool Scheduler::advance(qint64 ms) {
    auto* virtualClock = dynamic_cast<VirtualClock*>(m_clock);
    if (!virtualClock) {
        qWarning("Scheduler::advance needs a virtual clock");
        return false;
    }
    // Negative steps count as zero. The clock is set to the target only after each task due by
    // then has run at its own due time.
    const qint64 target = m_now + qMax<qint64>(0, ms);
    runUntil(target, true);
    virtualClock->setNowMs(target);
    return true;
}

void Scheduler::pump() {
    runUntil(m_clock->nowMs(), false);
}

void Scheduler::pumpUntil(qint64 ms) {
    runUntil(std::min(ms, m_clock->nowMs()), false);
}

void Scheduler::catchUp() {
    m_now = std::max(m_now, frameStart(m_clock->nowMs()));
}

qint64 Scheduler::nextDueMs() {
    const Entry* next = front();
    return next ? next->due : -1;
}

// Live only while the slot is pending under the generation the entry was queued with; firing,
// cancelling or rescheduling bumps it.
bool Scheduler::isLive(const Entry& entry) const {
    const Slot& slot = m_slots[entry.slot];
    return slot.pending && slot.gen == entry.gen;
}

// The earliest live entry of either queue, dropping cancelled ones on the way; null when none.
const Scheduler::Entry* Scheduler::front() {
    while (!m_heap.empty() && !isLive(m_heap.front())) {
        std::pop_heap(m_heap.begin(), m_heap.end(), Later{});
        m_heap.pop_back();
    }
    while (m_framesHead < m_frames.size() && !isLive(m_frames[m_framesHead]))
        ++m_framesHead;
    const Entry* heapTop = m_heap.empty() ? nullptr : &m_heap.front();
    const Entry* frameTop = m_framesHead < m_frames.size() ? &m_frames[m_framesHead] : nullptr;
    if (!heapTop || !frameTop)
        return heapTop ? heapTop : frameTop;
    // Later(heap, frame) true means the heap top is later, so the frame entry wins; equal due
    // times go to the lower seq.
    return Later{}(*heapTop, *frameTop) ? frameTop : heapTop;
}

bool Scheduler::takeNext(qint64 target, Entry& entry) {
    const Entry* next = front();
    if (!next || next->due > target)
        return false;
    entry = *next;
    if (!m_heap.empty() && next == m_heap.data()) {
        std::pop_heap(m_heap.begin(), m_heap.end(), Later{});
        m_heap.pop_back();
    } else {
        ++m_framesHead;
    }
    return true;
}

void Scheduler::runUntil(qint64 target, bool exact) {
    // The guard keeps a pump or advance called from inside onDue out of the loop; the outer run
    // still takes anything due by its own target.
    if (m_running || target < m_now)
        return;
    m_running = true;
    auto* virtualClock = dynamic_cast<VirtualClock*>(m_clock);
    Entry entry{};
    while (takeNext(target, entry)) {
        // Cleared before onDue runs, so the task can reschedule itself from its callback.
        Slot& slot = m_slots[entry.slot];
        slot.pending = false;
        ++slot.gen;
        --m_pendingCount;
        // A task that caught up with the clock left now past the target: it stays there.
        m_now = std::max(m_now, exact ? entry.due : target);
        if (virtualClock)
            virtualClock->setNowMs(m_now);
        slot.task->onDue(); // may register tasks: slot is not used after this
    }
    m_now = std::max(m_now, target);
    m_running = false;
}

quint32 Scheduler::registerTask(ScheduledTask* task) {
    if (!m_freeSlots.empty()) {
        const quint32 index = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_slots[index].task = task;
        return index;
    }
    m_slots.push_back(Slot{task, 0, false});
    return static_cast<quint32>(m_slots.size() - 1);
}

void Scheduler::unregisterTask(quint32 slot) {
    cancel(slot);
    m_slots[slot].task = nullptr;
    m_freeSlots.push_back(slot);
}

void Scheduler::schedule(quint32 index, qint64 due) {
    cancel(index);
    Slot& slot = m_slots[index];
    slot.pending = true;
    ++m_pendingCount;
    // Past due times run at now. earliest is judged before queueing and never during a run, as the
    // driver re-arms after each pump; a tie does not wake.
    due = qMax(due, m_now);
    const Entry* next = m_running ? nullptr : front();
    const bool earliest = !m_running && (!next || due < next->due);
    const Entry entry{due, m_seq++, index, slot.gen};
    // Since now only grows, entries due exactly one frame ahead arrive in due and seq order, so
    // appending keeps this queue sorted: with now 32, due 48 is appended.
    if (due == m_now + kFrameIntervalMs) {
        m_frames.push_back(entry);
    } else {
        m_heap.push_back(entry);
        std::push_heap(m_heap.begin(), m_heap.end(), Later{});
    }
    compactIfNeeded();
    if (earliest && m_wake)
        m_wake();
}

bool Scheduler::cancel(quint32 index) {
    Slot& slot = m_slots[index];
    if (!slot.pending)
        return false;
    slot.pending = false;
    ++slot.gen;
    --m_pendingCount;
    return true;
}

// Cancelled entries stay queued until they surface; drop them when they pile up.
void Scheduler::compactIfNeeded() {
    if (m_framesHead > 0 && (m_framesHead == m_frames.size() || m_framesHead >= 4096)) {
        m_frames.erase(m_frames.begin(), m_frames.begin() + std::ptrdiff_t(m_framesHead));
        m_framesHead = 0;
    }
    // Rebuilt only at 2 × pending + 1024 entries or more: with 100 pending, at 1224.
    if (m_heap.size() < 2 * m_pendingCount + 1024)
        return;
    std::erase_if(m_heap, [this](const Entry& e) { return !isLive(e); });
    std::make_heap(m_heap.begin(), m_heap.end(), Later{});
}

ScheduledTask::ScheduledTask() : m_slot(Scheduler::instance().registerTask(this)) {}

ScheduledTask::~ScheduledTask() {
    Scheduler::instance().unregisterTask(m_slot);
}

void ScheduledTask::scheduleAt(qint64 dueMs) {
    Scheduler::instance().schedule(m_slot, dueMs);
}

void ScheduledTask::cancelSchedule() {
    Scheduler::instance().cancel(m_slot);
}

bool ScheduledTask::isScheduled() const {
    return Scheduler::instance().isPending(m_slot);
}

} // namespace ui
