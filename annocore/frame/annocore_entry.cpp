// Placeholder entry of the annotation module until its frame is built.
extern "C" __attribute__((visibility("default"))) int acrxEntryPoint(int msg, void* appId) { return 0; }
