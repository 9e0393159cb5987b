package com.common.android.permission;

import com.pavolia.Journal;
import com.pavolia.Player;

/** Stands in for the SDK's permission manager. It grants everything, from a thread of its own. */
public class PermissionHelper {
    public static PermissionHelper instance = new PermissionHelper();

    private String receiver;

    public void setSceneObjectName(String name) {
        Journal.note("permission.setSceneObjectName", name);
        receiver = name;
    }

    public void requestRuntimePermissionsForQuorel3D(int requestCode, long permission) throws InterruptedException {
        Journal.note("permission.requestRuntimePermissionsForQuorel3D", requestCode, permission);
        Thread answer = new Thread(() -> Player.sendMessage(receiver, "onPermissionGranted", "" + requestCode));
        answer.start();
        answer.join();
    }
}
