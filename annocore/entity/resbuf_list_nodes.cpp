// Making and freeing chains of resbuf list nodes.
#include "annocore/entity/resbuf_list_nodes.h"

#include <cstdlib>

ResbufListNode* NewResbufListNode() {
    auto* node = static_cast<ResbufListNode*>(std::malloc(sizeof(ResbufListNode)));
    if (node) *node = ResbufListNode{nullptr, nullptr, nullptr};
    return node;
}

void FreeResbufListNodes(ResbufListNode* first) {
    while (first) {
        ResbufListNode* next = first->next;
        if (first->list) acutRelRb(first->list);
        std::free(first);
        first = next;
    }
}

void FreeResbufListNodesOnly(ResbufListNode* first) {
    while (first) {
        ResbufListNode* next = first->next;
        first->list = nullptr;
        std::free(first);
        first = next;
    }
}
