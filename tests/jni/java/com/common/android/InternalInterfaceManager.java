package com.common.android;

import com.pavolia.Journal;

/** Stands in for the SDK's internal manager. */
public class InternalInterfaceManager {
    public static InternalInterfaceManager instance = new InternalInterfaceManager();

    public void doNewsBlast() { Journal.note("internal.doNewsBlast"); }
    public void setSceneObjectName(String name) { Journal.note("internal.setSceneObjectName", name); }
    public void rateUs() { Journal.note("internal.rateUs"); }
    public void dissmissRateUs() { Journal.note("internal.dissmissRateUs"); }
    public boolean isRate() { Journal.note("internal.isRate"); return true; }
    public void openUrl(String url) { Journal.note("internal.openUrl", url); }
    public void refreshDCIM(String filePath) { Journal.note("internal.refreshDCIM", filePath); }
    public String getSdCardPath() { Journal.note("internal.getSdCardPath"); return null; }
    public void popAlertDialog(String message) { Journal.note("internal.popAlertDialog", message); }
    public void sendMailByIntent(String subject, String message) {
        Journal.note("internal.sendMailByIntent", subject, message);
    }
    public void sendEmailAndFilePic(String subject, String message, String imagePath) {
        Journal.note("internal.sendEmailAndFilePic", subject, message, imagePath);
    }
    public void showMoreGame() { Journal.note("internal.showMoreGame"); }
    public void makeToast(String message) { Journal.note("internal.makeToast", message); }
    public boolean checkNetworkAvailable() { Journal.note("internal.checkNetworkAvailable"); return true; }
    public boolean isTablet() { Journal.note("internal.isTablet"); return false; }
    public float densityScale() { Journal.note("internal.densityScale"); return 2.5f; }
    public void endSession() { Journal.note("internal.endSession"); }
    public int listAssetFiles(String path) { Journal.note("internal.listAssetFiles", path); return path.length(); }
}
