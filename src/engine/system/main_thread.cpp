#include "engine/system/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/system/guard.h"

namespace pavolia {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> call) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(call));
}

void MainThread::RunPosted() {
    for (const auto& call : TakePosted()) Guarded(call);
}

void MainThread::DropPosted() {
    TakePosted();
}

}  // namespace pavolia
