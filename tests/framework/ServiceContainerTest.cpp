/*
 * Checks how the service container resolves, lists and removes shared instances, and which
 * repeated bindings it refuses. A descriptor ties one instance to the types named by BindTo; Add
 * then publishes those bindings, and GetService and GetServices see them. Removal works either by
 * an instance's address or by a descriptor. The last test runs a table of binding sequences, each
 * against a fresh container, and compares the outcome with an expected error text, where an empty
 * text means acceptance.
 */
#include "engine/Errors.h"
#include "foundation/services/ServiceContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace Quarnel::Foundation;
using Options = ServiceBindingOptions;

struct IService {
  virtual ~IService() = default;
  virtual int Id() const = 0;
};
struct IOther {
  virtual ~IOther() = default;
};
// Two polymorphic bases matter here: an IOther pointer to a Service generally holds a different
// address from its IService pointer, so comparing unadjusted addresses would miss it.
struct Service : IService, IOther {
  explicit Service(int id) : id(id) {}
  int Id() const override { return id; }
  int id;
};

// Each call makes a new descriptor, so repeated calls test the rules between registrations, not
// those within one descriptor.
void Add(ServiceContainer& c, const std::shared_ptr<Service>& s, Options option = Options::Default) {
  ServiceContainerExtension::CreateServiceDescriptor(c, s).BindTo<IService>(option).Add();
}

std::vector<int> Ids(const ServiceContainer& c) {
  std::vector<int> ids;
  const auto services = c.GetServices<IService>();
  // Dereferencing needs IService to have been bound before, since the result is otherwise null.
  for (const auto& s : *services) ids.push_back(s->Id());
  return ids;
}

TEST(ServiceContainerTest, LookupsFindTheLatestRegistrationThatIsStillThere) {
  ServiceContainer c;
  EXPECT_EQ(c.GetService<IService>(), nullptr);
  EXPECT_FALSE(c.GetServices<IService>().has_value());  // never bound: null, not empty

  auto first = std::make_shared<Service>(1);
  auto second = std::make_shared<Service>(2);
  Add(c, first);
  Add(c, second);
  EXPECT_EQ(c.GetService<IService>()->Id(), 2);
  Add(c, first);  // again: keeps its first place
  EXPECT_EQ(Ids(c), (std::vector<int>{1, 2}));
  // Had the repeated Add moved the first instance to the end, this would give 1.
  EXPECT_EQ(c.GetService<IService>()->Id(), 2);

  // Removal by the instance, seen through any of its types.
  c.RemoveService(static_cast<IOther*>(second.get()));
  EXPECT_EQ(c.GetService<IService>()->Id(), 1);
  c.RemoveService(first.get());
  // Removing an instance that is already gone has to be harmless.
  c.RemoveService(first.get());
  EXPECT_EQ(c.GetService<IService>(), nullptr);
  // Once bound, a type keeps its list even when the last instance leaves, unlike the null at the
  // start.
  ASSERT_TRUE(c.GetServices<IService>().has_value());
  EXPECT_TRUE(c.GetServices<IService>()->empty());
}

TEST(ServiceContainerTest, AnInstanceIsFoundUnderEachOfItsBindings) {
  ServiceContainer c;
  auto s = std::make_shared<Service>(5);
  auto descriptor = ServiceContainerExtension::CreateServiceDescriptor(c, s);
  // The chain's result is dropped, so BindTo has to change this descriptor itself for Add to
  // register all three types.
  descriptor.BindTo<IService>().BindTo<IOther>().BindTo<Service>();
  descriptor.Add();
  EXPECT_EQ(c.GetService<Service>(), s);
  EXPECT_EQ(c.GetService<IService>().get(), static_cast<IService*>(s.get()));
  EXPECT_EQ(c.GetService<IOther>().get(), static_cast<IOther*>(s.get()));

  // Removing by descriptor takes only its bindings away.
  auto partial = ServiceContainerExtension::CreateServiceDescriptor(c, s);
  partial.BindTo<IOther>();
  partial.Remove();
  EXPECT_EQ(c.GetService<IOther>(), nullptr);
  EXPECT_EQ(c.GetService<IService>()->Id(), 5);
  // This descriptor still lists IOther, which is already unbound, so Remove has to tolerate a
  // missing binding.
  descriptor.Remove();
  EXPECT_EQ(c.GetService<Service>(), nullptr);
}

// The exclusive rules guard one instance's bindings only.
TEST(ServiceContainerTest, ExclusiveBindings) {
  struct Case {
    std::string name;
    std::function<void(ServiceContainer&)> steps;
    std::string error;  // empty: accepted
  };
  auto a = std::make_shared<Service>(1);
  auto b = std::make_shared<Service>(2);
  const std::vector<Case> cases = {
      {"exclusive then default on one descriptor",
       [&](ServiceContainer& c) {
         // Add is never called: the second BindTo itself has to throw.
         ServiceContainerExtension::CreateServiceDescriptor(c, a)
             .BindTo<IService>(Options::Exclusive)
             .BindTo<IService>();
       },
       "Trying to override exlusive binding"},
      {"default then exclusive on one descriptor",
       [&](ServiceContainer& c) {
         auto d = ServiceContainerExtension::CreateServiceDescriptor(c, a);
         d.BindTo<IService>().BindTo<IService>(Options::Exclusive);
         // The exclusive binding replaces the default one instead of joining it. A failed ASSERT
         // leaves only this lambda, which is enough to protect begin() below.
         ASSERT_EQ(d.Bindings().size(), 1U);
         EXPECT_EQ(d.Bindings().begin()->second.Option, Options::Exclusive);
       },
       ""},
      {"one instance added exclusive, then default",
       [&](ServiceContainer& c) {
         Add(c, a, Options::Exclusive);
         Add(c, a);
       },
       "Trying to override exlusive binding"},
      {"one instance added default, then exclusive",
       [&](ServiceContainer& c) {
         // The upgrade accepted within one descriptor is refused once the default binding is in
         // the container.
         Add(c, a);
         Add(c, a, Options::Exclusive);
       },
       "Trying to override existing binding with exlusive binding"},
      {"two instances, both exclusive",
       [&](ServiceContainer& c) {
         Add(c, a, Options::Exclusive);
         Add(c, b, Options::Exclusive);
       },
       ""},
      {"one instance added twice with defaults",
       [&](ServiceContainer& c) {
         Add(c, a);
         Add(c, a);
       },
       ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ServiceContainer c;
    if (test.error.empty()) {
      EXPECT_NO_THROW(test.steps(c));
      continue;
    }
    try {
      test.steps(c);
      ADD_FAILURE() << "expected: " << test.error;
    } catch (const engine::InvalidOperationError& error) {
      // The whole message is compared, so the table has to repeat the container's texts letter for
      // letter.
      EXPECT_EQ(error.what(), test.error);
    }
  }
}

}  // namespace
