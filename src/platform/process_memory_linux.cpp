#include "platform/process_memory.h"

#include <elf.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

void setUpHeaps()
{
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MXFAST, 0);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void releaseFreedHeap()
{
    malloc_trim(0);
}

namespace {

// The program's relocation table (DT_RELA), from its dynamic section.
int releaseRelocations(dl_phdr_info *info, size_t, void *)
{
    // The program comes first, with an empty name.
    if (info->dlpi_name && info->dlpi_name[0])
        return 1;
    const ElfW(Dyn) *dynamic = nullptr;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
    if (!dynamic)
        return 1;
    uintptr_t table = 0, size = 0;
    for (const ElfW(Dyn) *d = dynamic; d->d_tag != DT_NULL; ++d) {
        if (d->d_tag == DT_RELA)
            table = d->d_un.d_ptr;
        else if (d->d_tag == DT_RELASZ)
            size = d->d_un.d_val;
    }
    if (!table || !size)
        return 1;
    // The loader may have turned the entry into an address when it read the section.
    if (table < info->dlpi_addr)
        table += info->dlpi_addr;
    // Whole pages inside the table only: the pages it shares hold tables that stay in use (the
    // symbols and the lazily bound calls' relocations).
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (table + page - 1) / page * page;
    const uintptr_t to = (table + size) / page * page;
    if (to <= from)
        return 1;
    // Only from a segment that is read and never written: its pages come back from the file as
    // they were.
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && start <= from && to <= start + segment.p_filesz) {
            if (segment.p_flags == PF_R)
                madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
            break;
        }
    }
    return 1;
}

} // namespace

void releaseLoadTables()
{
    dl_iterate_phdr(releaseRelocations, nullptr);
}

} // namespace platform
