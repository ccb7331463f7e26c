#pragma once
// IdListPool: reusable lists of object ids for the engine's walks over a tree (activation,
// routine stops). A walk leases a list and gives it back when the lease ends; the list keeps its
// room, so once the pool is warm a walk allocates nothing. Hooks run inside a walk may start
// another walk (a hook that activates an object), which simply leases another list. Main thread
// only.
#include "platform/engine/ObjectId.h"

#include <memory>
#include <vector>

namespace Engine {

class IdListPool {
public:
    class Lease {
    public:
        Lease() : _list(IdListPool::Take()) { }
        ~Lease() { IdListPool::Give(std::move(_list)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<ObjectId>& operator*() { return *_list; }
        std::vector<ObjectId>* operator->() { return _list.get(); }

    private:
        std::unique_ptr<std::vector<ObjectId>> _list;
    };

private:
    static std::unique_ptr<std::vector<ObjectId>> Take()
    {
        std::vector<std::unique_ptr<std::vector<ObjectId>>>& free = Free();
        if (free.empty())
            return std::make_unique<std::vector<ObjectId>>();
        std::unique_ptr<std::vector<ObjectId>> list = std::move(free.back());
        free.pop_back();
        list->clear();
        return list;
    }
    static void Give(std::unique_ptr<std::vector<ObjectId>> list) { Free().push_back(std::move(list)); }
    // Never destroyed: a lease that ends during static destruction still finds it.
    static std::vector<std::unique_ptr<std::vector<ObjectId>>>& Free()
    {
        static auto* free = new std::vector<std::unique_ptr<std::vector<ObjectId>>>();
        return *free;
    }
};

} // namespace Engine
