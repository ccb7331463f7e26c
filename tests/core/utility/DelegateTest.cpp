/*
 * Checks how a delegate is compared, called and tied to the life of its target. A table of pairs
 * covers bound methods, free functions, wrapped lambdas and null delegates. The call test checks
 * results and the reported target address, and the last test destroys an engine object while
 * delegates to it still exist.
 */
#include "core/utility/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/EngineObject.h"

namespace {

using IntDelegate = QEV::Delegate<int(int)>;

struct Base {
    int Twice(int x) { return 2 * x + offset; }
    int Thrice(int x) const { return 3 * x + offset; }
    int offset { 0 };
};
struct Derived : Base {
    int Plus(int x) { return x + 100; }
};

int Negate(int x) { return -x; }
int Square(int x) { return x * x; }

TEST(Delegate, EqualityByKind)
{
    Derived one;
    Derived two;
    auto lambda = [](int x) { return x; };
    IntDelegate fromLambda(lambda);
    // A copy keeps the identity of the wrapped lambda, while wrapping the same lambda twice, as a
    // case below does, makes two unequal delegates.
    IntDelegate copyOfLambda = fromLambda;

    struct Case {
        const char* what;
        IntDelegate a;
        IntDelegate b;
        bool equal;
    };
    const Case cases[] {
        { "same object, same method", QEV::Bind(&one, &Derived::Plus), QEV::Bind(&one, &Derived::Plus), true },
        { "same object, other method", QEV::Bind(&one, &Base::Twice), QEV::Bind(&one, &Derived::Plus), false },
        { "other object, same method", QEV::Bind(&one, &Base::Twice), QEV::Bind(&two, &Base::Twice), false },
        { "base method through base and derived pointer", QEV::Bind(&one, &Base::Twice),
            QEV::Bind(static_cast<Base*>(&one), &Base::Twice), true },
        { "const method", QEV::Bind(static_cast<const Derived*>(&one), &Base::Thrice),
            QEV::Bind(static_cast<const Base*>(&one), &Base::Thrice), true },
        { "same free function", &Negate, &Negate, true },
        { "other free function", &Negate, &Square, false },
        { "copies of one lambda delegate", fromLambda, copyOfLambda, true },
        { "two delegates of the same lambda", IntDelegate(lambda), IntDelegate(lambda), false },
        { "null and null", IntDelegate(), nullptr, true },
        { "null and a function", IntDelegate(), &Negate, false },
        { "null object", IntDelegate(static_cast<Derived*>(nullptr), &Base::Twice), IntDelegate(), true },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        // Equality must not depend on which side a delegate stands.
        EXPECT_EQ(item.a == item.b, item.equal);
        EXPECT_EQ(item.b == item.a, item.equal);
    }
}

TEST(Delegate, CallsItsTargetAndAnswersIt)
{
    Derived object;
    object.offset = 1;
    auto member = QEV::Bind(&object, &Base::Twice);
    EXPECT_EQ(member(5), 11);
    // The target is the address of the Base part, since Twice is a method of Base.
    EXPECT_EQ(member.Target(), static_cast<const void*>(static_cast<Base*>(&object)));
    EXPECT_EQ(QEV::Bind(static_cast<const Base*>(&object), &Base::Thrice)(2), 7);
    EXPECT_EQ(IntDelegate(&Negate)(4), -4);
    EXPECT_EQ(IntDelegate(&Negate).Target(), nullptr);
    // The object passed beside the lambda is recorded as its target but is not handed to the call.
    IntDelegate owned(&object, [](int x) { return x + 1; });
    EXPECT_EQ(owned(1), 2);
    EXPECT_EQ(owned.Target(), static_cast<const void*>(&object));
    // Calling a null delegate throws, as an empty std::function does.
    EXPECT_THROW(IntDelegate()(1), std::bad_function_call);
    EXPECT_TRUE(IntDelegate().IsNull());
    EXPECT_FALSE(IntDelegate().IsAlive());
}

struct Component : Engine::EngineObject {
    int OnValue(int x) { return x; }
};

TEST(Delegate, BoundToADestroyedEngineObjectIsDead)
{
    auto component = std::make_unique<Component>();
    auto member = QEV::Bind(component.get(), &Component::OnValue);
    // The lambda does not use the component; passing it ties the delegate's life check to that
    // object.
    IntDelegate lambda(component.get(), [](int x) { return x; });
    EXPECT_TRUE(member.IsAlive());
    EXPECT_TRUE(lambda.IsAlive());
    EXPECT_EQ(member.TargetId(), component->GetObjectId());
    // The delegates do not own the component, so this destroys it while both still refer to it.
    component.reset();
    EXPECT_FALSE(member.IsAlive());
    EXPECT_FALSE(lambda.IsAlive());
    // A free function has no target that could die.
    EXPECT_TRUE(IntDelegate(&Negate).IsAlive());
}

} // namespace
