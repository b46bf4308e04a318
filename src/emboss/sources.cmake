# Embossing: the raw port and CUPS. Apart from the core, so that only what
# embosses links libcups.
find_package(Cups REQUIRED)
add_library(morisora_emboss STATIC emboss/raw_port.cpp emboss/cups_queue.cpp)
target_link_libraries(morisora_emboss PUBLIC morisora_core Cups::Cups)
