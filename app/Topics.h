#pragma once

#include <span>
#include <string_view>

#include "app/Navigator.h"
#include "topic/Topic.h"

namespace numora {

// A topic of the program: its window, its caption on the main menu and in the worksheet dialog,
// its plain part and its window's layout table.
struct TopicEntry {
  FormId form;
  std::u16string_view caption;
  const Topic* topic;
  const TopicLayout* layout;
};

// The topics, in the order the worksheet dialog lists them.
std::span<const TopicEntry> Topics();
// The topic of a window; null for a window that is no topic's.
const TopicEntry* TopicOf(FormId form);

}  // namespace numora
