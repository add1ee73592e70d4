// Changing what is saved without capturing again, and taking it back.
#include "WindowEngine/capture/CaptureFilter.hpp"
#include "app/WorkspaceContents.hpp"
#include "tests/app/ModelFixture.hpp"

namespace quillo {
namespace {

using namespace std::chrono_literals;
using samples::Model;

class Edits : public testing::Test {
  protected:
    Edits() { model.save("Work"); }

    const Workspace& work() { return model->workspaces().front(); }
    Workspace stored() { return model.store.load(work().id).value(); }
    const ApplicationSnapshot* holds(std::string_view identifier) {
        const auto& all = work().snapshot.applications;
        const auto found = std::ranges::find(all, identifier, &ApplicationSnapshot::bundleIdentifier);
        return found == all.end() ? nullptr : &*found;
    }
    void leaveOut(const LeftOut::Exclusions& excluded) {
        model->setLeftOut(Workspace(work()), excluded, "it", false);
    }
    std::string told() { return model->toast().value_or(""); }

    Model model;
    const LeftOut::Exclusions editor{.apps = {"org.editor"}, .windows = {}, .contextURLs = {}};
};

TEST_F(Edits, EachIsStoredAndCanBeUndoneAndDoneAgain) {
    const Workspace first = stored();
    const std::function<void()> edits[] = {
        [&] { model->setIcon(Workspace(work()), "leaf"); },
        [&] { model->setColor(Workspace(work()), first.color == "rose" ? "teal" : "rose"); },
        [&] { model->rename(Workspace(work()), "Play"); },
        [&] {
            leaveOut({.apps = {}, .windows = {CaptureFilter::windowKey("org.editor", 1)}, .contextURLs = {}});
        },
        [&] { leaveOut(editor); },
        [&] {
            model->addApplication(Workspace(work()), "org.viewer");
            model.run(1s);
        },
    };
    std::vector<Workspace> versions{first};
    for (const auto& edit : edits) {
        edit();
        versions.push_back(stored());
        EXPECT_NE(versions.back(), versions[versions.size() - 2]);
        EXPECT_EQ(work(), stored());
        EXPECT_TRUE(model.known.isSavedHere(stored())) << "resuming would ask";
    }
    const auto isVersion = [&](Workspace expected) {
        expected.updatedAt = stored().updatedAt;
        return stored() == expected;
    };
    for (std::size_t i = versions.size() - 1; i-- > 0;) {
        model->undo(first.id);
        EXPECT_TRUE(isVersion(versions[i])) << i << told();
    }
    EXPECT_EQ(model->undoWords(first.id), "");
    for (std::size_t i = 1; i < versions.size(); ++i) {
        model->redo(first.id);
        EXPECT_TRUE(isVersion(versions[i])) << i << told();
    }
    model->undo(first.id);
    model->setIcon(Workspace(work()), "book");
    EXPECT_EQ(model->redoWords(first.id), "") << "something else was done instead";
    EXPECT_EQ(model->undoWords(first.id), "Change Icon");
}

TEST_F(Edits, WhatAnotherProgramChangedMeanwhileStays) {
    const Workspace seen = work();
    const auto elsewhere = [&](const std::function<void(Workspace&)>& change) {
        Workspace other = stored();
        change(other);
        ASSERT_TRUE(model.store.save(other));
    };
    elsewhere([](Workspace& other) { other.name = "Renamed by the command line"; });
    model->setIcon(seen, "leaf");
    EXPECT_EQ(stored().name + stored().icon, "Renamed by the command lineleaf");
    model->undo(seen.id);
    EXPECT_EQ(stored().name + stored().icon, "Renamed by the command line" + seen.icon);

    elsewhere([](Workspace& other) { other.snapshot.applications.clear(); });
    model->setLeftOut(seen, editor, "Editor", false);
    EXPECT_TRUE(stored().snapshot.applications.empty() && !stored().snapshot.leftOut);
    EXPECT_TRUE(told().starts_with("Couldn't change")) << told();
    model->setIcon(seen, "leaf");
    elsewhere([](Workspace& other) { other.icon = "book"; });
    model->undo(seen.id);
    EXPECT_EQ(stored().icon, "book");
    EXPECT_TRUE(told().starts_with("Couldn't undo “Change Icon”")) << told();
    EXPECT_EQ(model->undoWords(seen.id), "");
}

TEST_F(Edits, WhatIsLeftOutIsNotRestoredAndStaysOutWhenTheWorkspaceIsUpdated) {
    leaveOut(editor);
    EXPECT_EQ(told(), "Left out it");
    EXPECT_EQ(model->toastUndoes(), work().id);
    model.desktop.access.platform.applications.terminate("org.editor");
    model.run(1s);
    model->restore(Workspace(work()), std::nullopt);
    model.finishRestore();
    EXPECT_FALSE(model->runningApplications().contains("org.editor"));
    model->setLeftOut(Workspace(work()), {}, "it", true);
    model->restore(Workspace(work()), std::nullopt);
    model.finishRestore();
    EXPECT_TRUE(model->runningApplications().contains("org.editor"));

    leaveOut(editor);
    model->beginCapture(work());
    EXPECT_FALSE(model.review().includesApp("org.editor"));
    EXPECT_FALSE(model->draft()->exclusionsTouched());
    model->commit(*model->draft());
    EXPECT_FALSE(holds("org.editor"));
    model->duplicate(Workspace(work()));
    for (const Workspace& one : model->workspaces())
        EXPECT_EQ(LeftOut::whole(one.snapshot).excluded, editor) << one.name;
}

TEST_F(Edits, AnApplicationIsAddedWithItsWindowsWhereItRunsAndOnlyOnce) {
    const auto add = [&](const char* identifier) {
        model->addApplication(Workspace(work()), identifier);
        model.run(1s);
    };
    add("org.viewer");
    ASSERT_TRUE(holds("org.viewer"));
    EXPECT_TRUE(holds("org.viewer")->windows.empty() && holds("org.viewer")->applicationURL);
    add("org.viewer");
    EXPECT_TRUE(told().starts_with("Couldn't add")) << told();
    model->undo(work().id);
    leaveOut(editor);
    add("org.editor");  // brought back
    EXPECT_EQ(holds("org.editor")->windows.size(), 2U);
    EXPECT_FALSE(work().snapshot.leftOut);
    for (const bool sameDisplay : {true, false}) {
        Workspace other = samples::named(Uuid::random(), sameDisplay ? "Here" : "Elsewhere");
        if (sameDisplay) other.snapshot.displays = stored().snapshot.displays;
        model.keep(other);
        model->addApplication(other, "org.editor");
        model.run(1s);
        EXPECT_EQ(model.named(other.name).snapshot.windowCount(), sameDisplay ? 2 : 0);
    }
    model.change([](AppSettings& settings) { settings.excludedBundleIdentifiers = {"org.viewer"}; });
    for (const InstalledApplication& one : model->addableApplications())
        EXPECT_NE(one.bundleIdentifier, "org.viewer");
}

TEST(WorkspaceContents, OnlyWebAddressesAreAdded) {
    const struct {
        const char* typed;
        const char* address;  // empty: refused
    } cases[] = {
        {"example.com", "https://example.com"},
        {"  http://example.com/a?b#c \n", "http://example.com/a?b#c"},
        {"localhost:8080", "https://localhost:8080"},
        {"", ""},
        {"two words", ""},
        {"https://", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"ftp://example.com", ""},
        {"https://me:secret@example.com/", ""},
        {"https://example.com/@me", "https://example.com/@me"},
        {"mail.bank.example", ""},
    };
    for (const auto& row : cases) {
        const Result<Url> url = WorkspaceContents::webAddress(row.typed, {"bank.example"});
        EXPECT_EQ(url ? url->string() : "", row.address) << row.typed;
    }
    WorkspaceSnapshot snapshot;
    const Url url = samples::url("https://a.example/");
    EXPECT_FALSE(WorkspaceContents::addAddress(snapshot, "com.google.Chrome", url));
    snapshot.applications = {{"org.editor", "Editor", {}, {}, {}},
                             {"com.google.Chrome", "Chrome", {}, {}, {}}};
    EXPECT_EQ(WorkspaceContents::browsers(snapshot), std::vector<std::string>{"com.google.Chrome"});
    EXPECT_FALSE(WorkspaceContents::addAddress(snapshot, "org.editor", url));
    EXPECT_TRUE(WorkspaceContents::addAddress(snapshot, "com.google.Chrome", url));
    EXPECT_FALSE(WorkspaceContents::addAddress(snapshot, "com.google.Chrome", url)) << "twice";
    EXPECT_EQ(snapshot.tabCount(), 1);
}

TEST(AppModel, SeveralWorkspacesAreExportedAndDeletedTogether) {
    Model model;
    model.put({"One", "Two", "Three"});
    const std::vector<Uuid> ids{model.named("One").id, model.named("Two").id};
    std::filesystem::create_directory(model.directory / "out");
    model.directory.write("out/One.quillo.json", "mine");
    model.surfaces.answers = {model.directory / "out"};
    model->exportWorkspaces(ids);
    model.run(4s);
    EXPECT_EQ(model->toast(), "Exported 2 workspaces");
    EXPECT_EQ(model.posix.read(model.directory / "out/One.quillo.json").value(), "mine");
    EXPECT_TRUE(model.posix.exists(model.directory / "out/One 2.quillo.json"));
    EXPECT_TRUE(model.posix.exists(model.directory / "out/Two.quillo.json"));
    model->deleteWorkspaces(ids);
    EXPECT_EQ(model.names(), std::vector<std::string>{"Three"});
    model->deleteWorkspaces({ids[0], model.named("Three").id});
    EXPECT_TRUE(model->toast()->starts_with("Couldn't delete 1 workspace: ")) << *model->toast();
    EXPECT_TRUE(model->workspaces().empty());
}

}  // namespace
}  // namespace quillo
