#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, file permissions apply to this thread even when it runs as root, so
// that a mode-000 file cannot be read: the capabilities that override them are taken out of
// the thread's effective set, and put back at the end. active() is false when that cannot
// be done here.
class PermissionsChecked
{
public:
    PermissionsChecked()
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        if (!get(m_saved))
            return;
        __user_cap_data_struct dropped[2] = {m_saved[0], m_saved[1]};
        dropped[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        m_dropped = set(dropped);
        m_active = m_dropped;
    }
    ~PermissionsChecked()
    {
        if (m_dropped)
            set(m_saved);
    }
    PermissionsChecked(const PermissionsChecked&) = delete;
    PermissionsChecked& operator=(const PermissionsChecked&) = delete;

    bool active() const { return m_active; }

private:
    static bool get(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool set(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
    bool m_active = false;
};
