/*
 * Checks that a full queue blocks its producer until the consumer takes, that order is kept, and
 * that a stop request ends the wait.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stop_token>
#include <thread>

#include "net/HandOverQueue.h"

namespace {

TEST(HandOverQueueTest, AFullQueueHoldsTheReceiverBackUntilTheMainThreadTakes) {
    net::HandOverQueue<int> queue(2);
    std::atomic<int> pushed{0};
    std::stop_source stop;
    std::thread receiver([&] {
        for (int i = 0; i < 3; ++i)
            if (queue.Push(i, stop.get_token()))
                ++pushed;
    });
    while (pushed < 2) std::this_thread::yield();
    // The third push cannot finish at capacity 2, so the size is stable here.
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.TakeAll(), (std::vector<int>{0, 1}));
    receiver.join();
    EXPECT_EQ(queue.TakeAll(), (std::vector<int>{2}));
}

TEST(HandOverQueueTest, AStopReleasesAWaitingReceiver) {
    net::HandOverQueue<int> queue(1);
    std::stop_source stop;
    ASSERT_TRUE(queue.Push(1, stop.get_token()));
    std::thread receiver([&] { EXPECT_FALSE(queue.Push(2, stop.get_token())); });
    // Whether this comes before or during the wait, the push must fail and leave 2 out.
    stop.request_stop();
    receiver.join();
    EXPECT_EQ(queue.TakeAll(), (std::vector<int>{1}));
}

}  // namespace
